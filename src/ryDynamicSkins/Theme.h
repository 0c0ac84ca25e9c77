#pragma once

#include "ryPlatform/classes/ClassRegistry.h"
#include "ryPlatform/graphics/EmbeddedImage.h"
#include "ryPlatform/graphics/FontFace.h"
#include "ryPlatform/graphics/IconClass.h"

#include <QHash>
#include <QList>

namespace ry {

class Skin;

/// A theme's font table, `<fonts><themeFont>Family</themeFont></fonts>`, and the faces that it brings.
struct FontClass {
    QByteArray xmlFile;
    QList<FontFace> skinFonts;
};

/// A theme's colour table, `<colors><fontColor1>0x000000</fontColor1></colors>`.
struct ColorClass {
    QByteArray xmlFile;
};

/// A theme's pictures by name.
struct ImageClass {
    QHash<QString, EmbeddedImage> images;
};

/// The entries of one theme in the class registry, under names such as "ryDynamicSkins.Ocean.icons::UI_OK". The
/// built-in theme, a skin package and a module package all add theirs through it, and every entry is optional:
///
///     const Theme theme("Ocean");
///     theme.addFolder(":/Ocean");
///     theme.addSkin<PillButtonSkin>("RyButtonSkin");
class Theme {
public:
    /// The name is the skin's name, or the module's identifier.
    explicit Theme(QString name, ClassRegistry& registry = ClassRegistry::instance());

    /// Adds what there is of these files in a folder, usually one of embedded resources:
    /// `colors/colors.xml`, `fonts/fonts.xml` with the faces beside it (in the order of their file names),
    /// `images/<name>.<type>` and `icons/<name>.svg`.
    void addFolder(const QString& folder) const;

    void setFontClass(FontClass holder) const;
    void setColorClass(ColorClass holder) const;
    void setImageClass(ImageClass holder) const;
    void addIcon(const QString& name, IconClass icon) const;

    template<typename SkinClass>
    void addSkin(const QString& name) const
    {
        _registry->add<Skin, SkinClass>(skinEntry(name));
    }

    /// Each gives none where the theme has no such entry.
    std::optional<FontClass> fontClass() const;
    std::optional<ColorClass> colorClass() const;
    std::optional<ImageClass> imageClass() const;
    IconClass icon(const QString& name) const;
    Class<Skin> skin(const QString& name) const;

private:
    QString entry(const QString& package, const QString& name) const;
    QString skinEntry(const QString& name) const { return entry("skinClasses", name); }

    QString _name;
    ClassRegistry* _registry;
};

} // namespace ry
