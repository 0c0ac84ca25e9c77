#pragma once

#include "ryPlatform/classes/Class.h"
#include "ryPlatform/events/EventDispatcher.h"

#include <QImage>
#include <QString>

#include <memory>

namespace ry {

class DisplayObject;
class Skin;

/// The theme: colours, fonts, sizes, icons, images and skin classes by name. Dispatches `Event::CHANGE` when the theme
/// or the scale changes.
class IDynamicSkinManager : public virtual EventDispatcher {
public:
    /// The factor on the screen density from which font sizes are worked out.
    virtual void setDpiScale(double scale) = 0;
    /// Loads the downloaded theme of that name; "" removes it.
    virtual void setSkin(const QString& name) = 0;
    /// Whether touch interaction is configured.
    virtual bool touchControl() const = 0;

    /// The colour as 0xRRGGBB; 0 when no library has the key.
    virtual QRgb getColor(const QString& key) const = 0;
    /// The font family; "Arial" when no library has the key.
    virtual QString getFont(const QString& key) const = 0;
    /// Pixels for a size in theme units.
    virtual double getFontSize(double size) const = 0;
    /// A new instance of the icon, or null.
    virtual std::unique_ptr<DisplayObject> getIcon(const QString& name) const = 0;
    /// A null image when no library has the name.
    virtual QImage getImage(const QString& name) const = 0;
    /// None when no library has the name; the caller then uses its built-in default.
    virtual Class<Skin> getSkinClass(const QString& name) const = 0;
};

} // namespace ry
