#pragma once

#include "ryCommonLibrary/interfaces/IDynamicSkinManager.h"

#include <vector>

namespace ry {

class Library;

/// Answers each request for a themed value from the first library that has it: the downloaded skin, then the built-in
/// theme, then the modules' libraries in the order in which they were added.
class DynamicSkinManager final : public IDynamicSkinManager {
public:
    DynamicSkinManager();
    ~DynamicSkinManager() override;

    /// The density that font sizes are worked out from.
    double dpi() const { return _dpi; }
    /// Dispatches `change`, even for the same value.
    void setDpiScale(double scale) override;

    /// The built-in theme answers while the package loads, and `change` follows. When it cannot be loaded, a trace says
    /// why and the theme from before is kept; a package that is there is then reported by a `DamagedFileEvent`.
    void setSkin(const QString& name) override;

    bool touchControl() const override { return _touchControl; }
    /// Dispatches nothing.
    void setTouchControl(bool touchControl) { _touchControl = touchControl; }

    QRgb getColor(const QString& key) const override;
    QString getFont(const QString& key) const override;
    double getFontSize(double size) const override;
    std::unique_ptr<DisplayObject> getIcon(const QString& name) const override;
    QImage getImage(const QString& name) const override;
    Class<Skin> getSkinClass(const QString& name) const override;

    /// Appends a module's library, which lives as long as this manager from then on.
    void addLibrary(std::unique_ptr<Library> library);
    /// The first library with that path, or null.
    Library* getLibrary(const QString& path) const;

private:
    using Libraries = std::vector<std::unique_ptr<Library>>;

    template<typename Test>
    Library* firstLibrary(Test test) const;
    template<typename Value>
    Value lookUp(const QString& key, bool (Library::*has)(const QString&) const,
                 Value (Library::*get)(const QString&) const, Value fallback = {}) const;

    Library* skin() const { return _skins.empty() ? nullptr : _skins.back().get(); }
    void loadSkin(const QString& name);
    void skinSettled(const Library* library);
    void skinFailed(const Library* library);

    double _dpi = 0;
    bool _touchControl = false;
    /// The skins in the order in which they were asked for, null standing for none. Only the last one answers; those
    /// before it are still loading, or are what it falls back to when it fails.
    Libraries _skins;
    /// The built-in library, then those of the modules.
    Libraries _libraries;
};

} // namespace ry
