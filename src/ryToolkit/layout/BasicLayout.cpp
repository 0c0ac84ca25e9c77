/*
 * Treats the two axes separately and each element independently of its siblings, so elements may
 * overlap. `Constraints` reads what an element asks for on one axis; `measure` uses it to find the
 * room needed, and `layOut` to find a size and then a position in the room given. The group's
 * measurement is the largest room that an element needs, not a sum.
 */
#include "ryToolkit/layout/BasicLayout.h"

#include "ryToolkit/layout/Geometry.h"
#include "ryToolkit/layout/Group.h"

namespace ry {
namespace {

/// What an element asks for along one axis.
class Constraints {
public:
    Constraints(const LayoutElement& element, Axis axis)
        : _element(element)
        , _axis(axis)
        , _start(element.input(axis, LayoutElement::Start))
        , _end(element.input(axis, LayoutElement::End))
        , _center(element.input(axis, LayoutElement::Center))
        , _percent(element.input(axis, LayoutElement::Percent))
    {
    }

    qreal preferredRoom() const { return margins() + _element.preferredSize(_axis); }
    // Only an element that stretches can give way to its minimum size; the others keep their
    // preferred size however small the room.
    qreal minimumRoom() const { return stretches() ? margins() + _element.minimumSize(_axis) : preferredRoom(); }

    qreal sizeIn(qreal room) const
    {
        qreal share = 1;
        // Two edges outrank a percentage. In a room of 200, a start of 10 and an end of 30 give
        // 160, while a start of 10 with 50 percent gives 95.
        if (!(_start && _end)) {
            if (!_percent)
                return _element.preferredSize(_axis);
            share = *_percent / 100;
        }
        return _element.boundedSize(_axis, (room - edgeDistances()) * share);
    }

    qreal positionIn(qreal room, qreal size) const
    {
        // In a room of 200, a size of 50 with a centre offset of 10 lies at 85. With both edges
        // set, the offset is ignored and the start counts.
        if (_center && !(_start && _end))
            return (room - size) / 2 + *_center;
        if (_start)
            return *_start;
        return _end ? room - *_end - size : geometry::along(_axis, _element.position());
    }

private:
    bool stretches() const { return (_start && _end) || _percent; }
    qreal edgeDistances() const { return _start.value_or(0) + _end.value_or(0); }

    qreal margins() const
    {
        if (_start || _end)
            return edgeDistances();
        // An offset of 10 takes up room on one side only, but centring splits the room evenly, so
        // a size of 50 needs 70 and then lies from 20 to 70.
        return _center ? 2 * std::abs(*_center) : geometry::along(_axis, _element.position());
    }

    const LayoutElement& _element;
    Axis _axis;
    Length _start;
    Length _end;
    Length _center;
    Length _percent;
};

} // namespace

Layout::Measurement BasicLayout::measure(Group& group)
{
    Measurement result;
    for (const DisplayObject* element : group.layoutElements()) {
        const Constraints x(*element, Axis::Horizontal);
        const Constraints y(*element, Axis::Vertical);
        result.preferred = result.preferred.expandedTo({x.preferredRoom(), y.preferredRoom()});
        result.minimum = result.minimum.expandedTo({x.minimumRoom(), y.minimumRoom()});
    }
    return result;
}

QSizeF BasicLayout::layOut(Group& group, QSizeF size)
{
    QSizeF content(0, 0);
    for (DisplayObject* element : group.layoutElements()) {
        const Constraints x(*element, Axis::Horizontal);
        const Constraints y(*element, Axis::Vertical);
        // Sizes come before positions, since centring and an end distance depend on the size.
        const qreal width = x.sizeIn(size.width());
        const qreal height = y.sizeIn(size.height());
        const QRectF bounds(x.positionIn(size.width(), width), y.positionIn(size.height(), height), width, height);
        element->setLayoutBounds(bounds);
        // The content reaches from the origin to the farthest right and bottom edges, so what lies
        // at negative positions adds nothing.
        content = content.expandedTo({bounds.right(), bounds.bottom()});
    }
    return content;
}

} // namespace ry
