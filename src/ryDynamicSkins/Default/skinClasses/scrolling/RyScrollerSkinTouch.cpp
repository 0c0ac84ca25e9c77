#include "ryDynamicSkins/Default/skinClasses/scrolling/RyScrollerSkinTouch.h"

#include "ryComponents/scrolling/RyHScrollBar.h"
#include "ryComponents/scrolling/RyVScrollBar.h"

namespace ry {

namespace {

constexpr qreal markerShareOfBar = 2.0 / 3;
constexpr qreal markerAlpha = 0.45;

RyIconImage* addMarker(Group& markers, const QString& id, qreal rotation)
{
    auto* marker = markers.add<RyIconImage>(id, With::shown(false), Style::dynamicIcon("ScrollBar_Arrow"),
                                            Style::dynamicColor("scrollBarColorTrackDown"), Style::iconScale(1));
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
    hostComponent()->onChange();
}

} // namespace ry
