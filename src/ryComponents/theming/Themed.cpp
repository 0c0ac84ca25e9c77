#include "ryComponents/theming/Themed.h"

namespace ry::theming {

void useSkin(UIComponent& control, const QString& name)
{
    const Class<Skin> builtIn = Skin::builtIn(name);
    control.setStyle(Style::dynamicSkin, name);
    control.setStyle(Style::defaultSkin, builtIn);
    control.setStyle(Style::skinClass, builtIn);
}

void chooseSkin(UIComponent& control, const IDynamicSkinManager& manager, const QString& name)
{
    Class<Skin> chosen = name.isEmpty() ? Class<Skin>() : manager.getSkinClass(name);
    if (!chosen)
        chosen = control.styleOr(Style::defaultSkin);
    // With nothing to fall back on, the skin that the control has is better than none.
    if (chosen)
        control.setStyle(Style::skinClass, chosen);
}

} // namespace ry::theming
