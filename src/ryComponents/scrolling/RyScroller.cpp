/*
 * Joins a scroller to the theme and keeps its edge markers up to date. Changes of the viewport
 * reach `onChange`, which compares each bar's value with its range and shows or hides the markers
 * at both ends. One touch setting of the skin manager drives both the interaction mode and the
 * choice of skin, so the two agree after a refresh.
 */
#include "ryComponents/scrolling/RyScroller.h"

#include "ryToolkit/events/PropertyChangeEvent.h"
#include "ryToolkit/layout/Geometry.h"

namespace ry {

namespace {

constexpr qreal defaultBarUnits = 70;
constexpr qreal unmarkedRemainder = 3; ///< So little content beyond the far edge is not worth a marker.

constexpr ThemeKey keys[] = {
    {Style::dynamicColorUp, Style::colorUp},
    {Style::dynamicColorDown, Style::colorDown},
    {Style::dynamicScrollbarSize, Style::scrollbarSize, defaultBarUnits},
};

} // namespace

RyScroller::RyScroller()
{
    useKeys(keys);
    useSkin("RyScrollerSkin");
    setStyle(Style::dynamicSkinTouch, QStringLiteral("RyScrollerSkinTouch"));
}

void RyScroller::setViewport(Group* viewport)
{
    // The listener comes off while `viewport()` still returns the old one; after the base call it
    // could no longer be reached that way.
    releaseViewport();
    Themed::setViewport(viewport);
    // Only now, so that the bars have heard of a change before the markers are worked out from them.
    if (viewport)
        viewport->addEventListener(PropertyChangeEvent::PROPERTY_CHANGE, this, &RyScroller::onChange);
}

void RyScroller::releaseViewport()
{
    if (viewport())
        viewport()->removeEventListener(PropertyChangeEvent::PROPERTY_CHANGE, this, &RyScroller::onChange);
}

void RyScroller::onChange()
{
    updateMarkers(Axis::Vertical, contentTopMarker, contentBottomMarker);
    updateMarkers(Axis::Horizontal, contentLeftMarker, contentRightMarker);
}

void RyScroller::updateMarkers(Axis axis, RyIconImage* atStart, RyIconImage* atEnd)
{
    const ScrollBar* bar = scrollBar(axis);
    // On an axis without a bar the markers keep the visibility they had.
    if (!bar || !viewport())
        return;
    const qreal length = geometry::along(axis, viewport()->size());
    if (atStart)
        atStart->setVisible(bar->minimum() + length < bar->value());
    if (atEnd)
        atEnd->setVisible(bar->maximum() - length - unmarkedRemainder > bar->value());
}

void RyScroller::refreshSkin(IDynamicSkinManager& manager)
{
    setStyle(Style::interactionMode, manager.touchControl() ? InteractionMode::Touch : InteractionMode::Mouse);
    Themed::refreshSkin(manager);
}

QString RyScroller::skinName(const IDynamicSkinManager& manager) const
{
    return styleOr(manager.touchControl() ? Style::dynamicSkinTouch : Style::dynamicSkin);
}

void RyScroller::destroy()
{
    // Otherwise the viewport would go on reporting its changes to a scroller that has been taken
    // down.
    releaseViewport();
    const std::initializer_list<UIComponent*> parts{verticalScrollBar,   horizontalScrollBar, contentTopMarker,
                                                    contentBottomMarker, contentLeftMarker,   contentRightMarker};
    // A skin need not supply each part, so missing ones are skipped.
    for (UIComponent* part : parts) {
        if (part)
            part->destroy();
    }
}

} // namespace ry
