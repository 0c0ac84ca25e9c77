/*
 * Sizes a scroll bar across its axis on each refresh of the theme, and takes its four buttons down
 * with it.
 */
#include "ryComponents/scrolling/ThemedScrollBar.h"

namespace ry {

ThemedScrollBar::ThemedScrollBar(Axis axis, const QString& skinName)
    : Themed(axis)
{
    useSkin(skinName);
}

void ThemedScrollBar::refreshSkin(IDynamicSkinManager& manager)
{
    const qreal units = styleOr(Style::dynamicScrollbarSize);
    // 0 units count as unset and give way to the size in pixels.
    const Length thickness = units != 0 ? manager.getFontSize(units) : style(Style::scrollbarSize);
    if (axis() == Axis::Vertical)
        setWidth(thickness);
    else
        setHeight(thickness);
    Themed::refreshSkin(manager);
}

void ThemedScrollBar::destroy()
{
    for (Button* button : {track.get(), thumb.get(), decrementButton.get(), incrementButton.get()}) {
        if (button)
            button->destroy();
    }
}

} // namespace ry
