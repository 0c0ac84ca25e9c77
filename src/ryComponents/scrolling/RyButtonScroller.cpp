/*
 * Gives a button the theme's button colours, copies `defaultSkin` into `skinClass` whenever that
 * style is set, and on `destroy` takes down its icon, if it has one.
 */
#include "ryComponents/scrolling/RyButtonScroller.h"

#include "ryComponents/buttons/ButtonKeys.h"

namespace ry {

RyButtonScroller::RyButtonScroller()
{
    useKeys(buttonKeys);
    setStyle(Style::alphaBackground, 1);
}

void RyButtonScroller::destroy()
{
    if (icon)
        icon->destroy();
}

void RyButtonScroller::styleSet(const StyleId& style)
{
    Themed::styleSet(style);
    if (style == Style::defaultSkin)
        copyStyle(Style::skinClass, *this, Style::defaultSkin);
}

} // namespace ry
