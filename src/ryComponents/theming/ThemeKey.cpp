/*
 * Reads a theme key from one style and writes what the manager finds for it to another. The
 * constructor chosen by the style types fixes the lookup, and with it the type that `std::get`
 * expects.
 */
#include "ryComponents/theming/ThemeKey.h"

#include "ryCommonLibrary/interfaces/IDynamicSkinManager.h"
#include "ryToolkit/display/UIComponent.h"

namespace ry {

void ThemeKey::setInitialKey(UIComponent& control) const
{
    // A row with neither a name nor units leaves its key unset, and `resolve` passes over it until
    // something sets that style.
    if (_initialKey)
        control.setStyleValue(*_key, QString::fromLatin1(_initialKey));
    else if (_initialUnits != 0)
        control.setStyleValue(*_key, _initialUnits);
}

void ThemeKey::resolve(UIComponent& control, IDynamicSkinManager& manager) const
{
    const StyleValue* key = control.styleValue(*_key);
    if (!key)
        return;
    switch (_lookup) {
    case Lookup::Color:
        if (const auto& name = std::get<QString>(*key); !name.isEmpty())
            control.setStyleValue(*_resolved, manager.getColor(name));
        break;
    case Lookup::Colors: {
        // The order is kept, so the second name gives the second colour.
        QList<QRgb> colors;
        for (const QString& name : std::get<QStringList>(*key))
            colors.append(manager.getColor(name));
        control.setStyleValue(*_resolved, colors);
        break;
    }
    case Lookup::Font:
        if (const auto& name = std::get<QString>(*key); !name.isEmpty())
            control.setStyleValue(*_resolved, manager.getFont(name));
        break;
    case Lookup::FontSize:
        // The stored number goes through the manager and is not itself the size in pixels.
        if (const qreal units = std::get<qreal>(*key); units != 0)
            control.setStyleValue(*_resolved, manager.getFontSize(units));
        break;
    }
}

} // namespace ry
