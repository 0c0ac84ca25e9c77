#include "ryDynamicSkins/Default/skinClasses/scrolling/RyScrollerSkinTouch.h"

#include "ryComponents/scrolling/RyHScrollBar.h"
#include "ryComponents/scrolling/RyVScrollBar.h"

namespace ry {

namespace {

constexpr qreal markerShareOfBar = 2.0 / 3;
constexpr qreal markerAlpha = 0.6;
/// The arrow fills less than half of its icon's height, so the icon may outgrow a thin marker to reach this size.
constexpr qreal wantedIconSize = 32;
constexpr qreal largestIconScale = 2.4;

RyIconImage* addMarker(Group& markers, const QString& id, qreal rotation)
{
    auto* marker = markers.add<RyIconImage>(id, With::shown(false), Style::dynamicIcon("ScrollBar_Arrow"),
                                            Style::dynamicColor("scrollBarColorTrackDown"));
    marker->setIconRotation(rotation);
    return marker;
}

} // namespace

RyScrollerSkinTouch::RyScrollerSkinTouch()
{
    auto* markers = add<Group>(With::edges(0), With::alpha(markerAlpha));
    _topMarker = addMarker(*markers, "contentTopMarker", 0);
    _rightMarker = addMarker(*markers, "contentRightMarker", 90);
    _bottomMarker = addMarker(*markers, "contentBottomMarker", 180);
    _leftMarker = addMarker(*markers, "contentLeftMarker", 270);

    auto* bars = add<Group>(With::edges(0));
    _verticalBar = bars->add<RyVScrollBar>("verticalScrollBar");
    _horizontalBar = bars->add<RyHScrollBar>("horizontalScrollBar");
    for (ScrollBar* bar : {_verticalBar, _horizontalBar})
        bar->addEventListener(DisplayEvent::RESIZE, this, &RyScrollerSkinTouch::invalidateLayout);

    // All of it lies over the content, which must get the finger.
    configure(*this, With::mouseEnabled(false), With::mouseChildren(false));
}

void RyScrollerSkinTouch::layOut(QSizeF size)
{
    SkinFor::layOut(size);
    const qreal height = markerShareOfBar * _verticalBar->width();
    _topMarker->setLayoutBounds({0, 0, size.width(), height});
    _bottomMarker->setLayoutBounds({0, size.height() - height, size.width(), height});

    const qreal width = markerShareOfBar * _horizontalBar->height();
    _leftMarker->setLayoutBounds({0, 0, width, size.height()});
    _rightMarker->setLayoutBounds({size.width() - width, 0, width, size.height()});
    for (RyIconImage* marker : {_topMarker, _rightMarker, _bottomMarker, _leftMarker}) {
        const qreal thickness = std::max(std::min(marker->width(), marker->height()), 1.0);
        marker->setStyle(Style::iconScale, std::clamp(wantedIconSize / thickness, 1.0, largestIconScale));
    }

    hostComponent()->onChange();
}

} // namespace ry
