#include "ryDynamicSkins/Default/skinClasses/scrolling/RyScrollerSkinTouch.h"

#include "ryComponents/scrolling/RyHScrollBar.h"
#include "ryComponents/scrolling/RyVScrollBar.h"
#include "ryToolkit/layout/Geometry.h"

namespace ry {

namespace {

constexpr qreal markerShareOfBar = 2.0 / 3;
/// The icon's chevron lies along its top edge and takes a sixth of its height, so it covers only the outermost pixels
/// of the content, where text is cut by the edge anyway.
constexpr qreal iconSize = 40;

/// The marker is a chevron with a light rim, which shows over dark content and light alike.
RyIconImage* addMarker(Group& markers, const QString& id, qreal rotation)
{
    auto* marker = markers.add<RyIconImage>(id, With::shown(false), Style::dynamicIcon("ScrollBar_Marker"));
    marker->setIconRotation(rotation);
    return marker;
}

/// Sizes the icon and puts its top edge, turned outwards, on the edge of the content.
void placeOnEdge(RyIconImage& marker, Axis across, qreal outwards)
{
    const qreal thickness = std::max(geometry::along(across, marker.size()), 1.0);
    marker.setStyle(Style::iconScale, iconSize / thickness);
    const qreal offset = outwards * (1 - iconSize / thickness);
    across == Axis::Vertical ? marker.setIconOffsetY(offset) : marker.setIconOffsetX(offset);
}

} // namespace

RyScrollerSkinTouch::RyScrollerSkinTouch()
{
    auto* markers = add<Group>(With::edges(0));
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
    placeOnEdge(*_topMarker, Axis::Vertical, -1);
    placeOnEdge(*_bottomMarker, Axis::Vertical, 1);
    placeOnEdge(*_leftMarker, Axis::Horizontal, -1);
    placeOnEdge(*_rightMarker, Axis::Horizontal, 1);

    hostComponent()->onChange();
}

} // namespace ry
