#pragma once

#include "ryDynamicSkins/Theme.h"
#include "ryPlatform/Result.h"
#include "ryPlatform/events/EventDispatcher.h"

namespace ry {

class DisplayObject;
class PackageLoader;

/// The code of the application itself or of one signed package, and the theme entries that it holds under one name.
/// Until it is loaded it has none.
class Library : public virtual EventDispatcher {
public:
    /// An empty path stands for the application itself, as does any path on iOS. Such a library is loaded from the
    /// start.
    explicit Library(QString path = {}, QString name = QStringLiteral("Default"));
    ~Library() override;

    /// Ends in `complete`, at once for a library that is loaded, or in `ErrorEvent::ERROR`.
    void load();

    const QString& path() const { return _path; }
    /// The names under which the package added its entries; none for the application itself.
    const QStringList& registered() const { return _registered; }
    /// Where the library's classes are found; null until it is loaded.
    const ClassRegistry* applicationDomain() const { return _applicationDomain; }

    bool hasColor(const QString& key) const { return _colors.contains(key); }
    QRgb getColor(const QString& key) const;
    bool hasFont(const QString& key) const { return _fonts.contains(key); }
    QString getFont(const QString& key) const { return _fonts.value(key); }
    bool hasIcon(const QString& key) const { return bool(iconClass(key)); }
    /// A new instance at every call.
    std::unique_ptr<DisplayObject> getIcon(const QString& key) const;
    bool hasImage(const QString& key) const { return _imageClass.images.contains(key); }
    QImage getImage(const QString& key) const { return _imageClass.images.value(key).create(); }
    bool hasSkin(const QString& key) const { return bool(getSkin(key)); }
    Class<Skin> getSkin(const QString& key) const { return _applicationDomain ? _theme.skin(key) : Class<Skin>(); }

private:
    using Table = QHash<QString, QString>;

    IconClass iconClass(const QString& key) const { return _applicationDomain ? _theme.icon(key) : IconClass(); }
    void packageLoaded(const Status& outcome);
    void readThemeEntries();
    Table readTable(const QByteArray& xmlFile) const;

    QString _path;
    QStringList _registered;
    Theme _theme;
    const ClassRegistry* _applicationDomain = nullptr;
    std::unique_ptr<PackageLoader> _loader;
    Table _fonts;
    Table _colors;
    ImageClass _imageClass;
};

} // namespace ry
