/*
 * Delegates measuring and placing to the active layout, and keeps the scroll position and the
 * content size. `measure` turns the layout's answer into the measured size, and `layOut` stores
 * the content size that the layout returns. Both values are stored before their events go out, so
 * a listener that reads them finds the new ones. The horizontal event comes first, and if its
 * dispatch returns false the vertical one is not sent.
 */
#include "ryToolkit/layout/Group.h"

#include "ryToolkit/events/MouseEvent.h"
#include "ryToolkit/layout/BasicLayout.h"
#include "ryToolkit/layout/Geometry.h"

#include <QVariant>

namespace ry {

void Group::setLayout(std::unique_ptr<Layout> layout)
{
    // The former layout is destroyed here, and null brings back the basic one.
    _layout = std::move(layout);
    invalidateSize();
}

DisplayObject::Elements Group::layoutElements() const
{
    Elements included;
    included.reserve(displayChildren().size());
    for (DisplayObject* element : displayChildren()) {
        if (element->includeInLayout() && !element->floating())
            included.push_back(element);
    }
    return included;
}

void Group::setClipAndEnableScrolling(bool enabled)
{
    if (std::exchange(_isViewport, enabled) == enabled)
        return;
    // A scroll position set while the group was no viewport has been kept, and takes effect now.
    setViewportOffset(enabled ? std::optional(_scrollPosition) : std::nullopt);
    invalidateSize();
}

void Group::setScrollPosition(QPointF position)
{
    if (position == _scrollPosition || !std::isfinite(position.x()) || !std::isfinite(position.y()))
        return;
    const QPointF before = std::exchange(_scrollPosition, position);
    if (_isViewport)
        setViewportOffset(position);
    // The hook runs before the events, so a subclass has reacted by the time listeners are called.
    scrollPositionChanged();
    if (before.x() != position.x() && !dispatchPropertyChange("horizontalScrollPosition", before.x(), position.x()))
        return;
    if (before.y() != position.y())
        dispatchPropertyChange("verticalScrollPosition", before.y(), position.y());
}

bool Group::containsPoint(QPointF point) const
{
    return UIComponent::containsPoint(point)
        && (hasEventListener(MouseEvent::MOUSE_DOWN) || hasEventListener(MouseEvent::CLICK)
            || hasEventListener(MouseEvent::ROLL_OVER));
}

void Group::measure()
{
    const auto [preferred, minimum] = activeLayout().measure(*this);
    // A preferred width of 100.2 becomes 101, while a rounding error such as 100.0000001 stays
    // 100.
    setMeasuredSize(geometry::roundedUp(preferred), _isViewport ? QSizeF(0, 0) : geometry::roundedUp(minimum));
}

void Group::layOut(QSizeF size)
{
    setContentSize(activeLayout().layOut(*this, size));
}

void Group::childLayoutChanged()
{
    invalidateSize();
}

void Group::setContentSize(QSizeF size)
{
    if (size == _contentSize)
        return;
    const QSizeF before = std::exchange(_contentSize, size);
    if (before.width() != size.width() && !dispatchPropertyChange("contentWidth", before.width(), size.width()))
        return;
    if (before.height() != size.height())
        dispatchPropertyChange("contentHeight", before.height(), size.height());
}

Layout& Group::activeLayout() const
{
    // One instance can serve all groups without a layout because it has no fields and gets the
    // group with each call.
    static BasicLayout basic;
    return _layout ? *_layout : basic;
}

} // namespace ry
