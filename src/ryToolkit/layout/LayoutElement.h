#pragma once

#include <QRectF>

#include <array>
#include <limits>
#include <optional>

namespace ry {

/// A length that may be unset. A value that is not finite counts as unset.
using Length = std::optional<qreal>;

enum class Axis { Horizontal, Vertical };

/// The box of an element, and what the element asks of the layout that places it.
///
/// Width and height are the element's own, before its scale. The position, the edge distances and all that a layout
/// reads or gives are in the parent's coordinates. Along each axis the size is the first of these that applies: the
/// room between two edge distances, a percentage of the room, the explicit size, the measured size. It then stays
/// within the minimum and maximum; a stretched element without an explicit minimum keeps to its measured one.
class LayoutElement {
public:
    qreal x() const { return _axes[0].position; }
    qreal y() const { return _axes[1].position; }
    QPointF position() const { return {x(), y()}; }
    void setX(qreal x) { setPosition({x, y()}); }
    void setY(qreal y) { setPosition({x(), y}); }
    void setPosition(QPointF position);

    /// The present size. Setting one makes it the explicit size, at once and in place of a percentage.
    qreal width() const { return _axes[0].size; }
    qreal height() const { return _axes[1].size; }
    QSizeF size() const { return {width(), height()}; }
    void setWidth(Length width) { setExplicitSize(Axis::Horizontal, width); }
    void setHeight(Length height) { setExplicitSize(Axis::Vertical, height); }
    void setSize(qreal width, qreal height);
    Length explicitWidth() const { return input(Axis::Horizontal, Explicit); }
    Length explicitHeight() const { return input(Axis::Vertical, Explicit); }

    Length percentWidth() const { return input(Axis::Horizontal, Percent); }
    Length percentHeight() const { return input(Axis::Vertical, Percent); }
    void setPercentWidth(Length percent) { setPercent(Axis::Horizontal, percent); }
    void setPercentHeight(Length percent) { setPercent(Axis::Vertical, percent); }

    /// The explicit minimum or, without one, the measured minimum.
    qreal minWidth() const { return ownMinimum(Axis::Horizontal); }
    qreal minHeight() const { return ownMinimum(Axis::Vertical); }
    void setMinWidth(Length width) { setInput(Axis::Horizontal, Minimum, width); }
    void setMinHeight(Length height) { setInput(Axis::Vertical, Minimum, height); }
    Length maxWidth() const { return input(Axis::Horizontal, Maximum); }
    Length maxHeight() const { return input(Axis::Vertical, Maximum); }
    void setMaxWidth(Length width) { setInput(Axis::Horizontal, Maximum, width); }
    void setMaxHeight(Length height) { setInput(Axis::Vertical, Maximum, height); }

    /// Distances from the parent's edges and centre. Only a group without a layout of its own heeds them.
    Length left() const { return input(Axis::Horizontal, Start); }
    Length top() const { return input(Axis::Vertical, Start); }
    Length right() const { return input(Axis::Horizontal, End); }
    Length bottom() const { return input(Axis::Vertical, End); }
    Length horizontalCenter() const { return input(Axis::Horizontal, Center); }
    Length verticalCenter() const { return input(Axis::Vertical, Center); }
    void setLeft(Length distance) { setInput(Axis::Horizontal, Start, distance); }
    void setTop(Length distance) { setInput(Axis::Vertical, Start, distance); }
    void setRight(Length distance) { setInput(Axis::Horizontal, End, distance); }
    void setBottom(Length distance) { setInput(Axis::Vertical, End, distance); }
    void setHorizontalCenter(Length offset) { setInput(Axis::Horizontal, Center, offset); }
    void setVerticalCenter(Length offset) { setInput(Axis::Vertical, Center, offset); }
    void setEdges(Length all) { setEdges(all, all, all, all); }
    void setEdges(Length left, Length top, Length right, Length bottom);

    /// Scales about the top left corner. Layouts make room for the scaled size. It must be above 0.
    qreal scale() const { return _scale; }
    void setScale(qreal scale);

    QSizeF measuredSize() const { return {_axes[0].measured, _axes[1].measured}; }

    // For layouts, and for components that place their parts themselves.

    enum Input { Start, End, Center, Percent, Explicit, Minimum, Maximum, InputCount };
    Length input(Axis axis, Input input) const;

    qreal preferredSize(Axis axis) const;
    QSizeF preferredSize() const { return {preferredSize(Axis::Horizontal), preferredSize(Axis::Vertical)}; }
    qreal minimumSize(Axis axis) const;
    QSizeF minimumSize() const { return {minimumSize(Axis::Horizontal), minimumSize(Axis::Vertical)}; }
    /// The size nearest to the given one that the minimum and maximum allow.
    qreal boundedSize(Axis axis, qreal size) const;

    /// These give a size or place for now and leave the element's wishes as they are, so no new layout follows.
    QRectF layoutBounds() const { return {position(), size() * _scale}; }
    void setLayoutBounds(const QRectF& bounds);
    void setLayoutSize(QSizeF size);
    void setLayoutPosition(QPointF position);

protected:
    LayoutElement() = default;
    virtual ~LayoutElement() = default;

    /// The size that the content asks for, and the least to which it can be squeezed.
    void setMeasuredSize(QSizeF size, QSizeF minimum = {0, 0});

    /// An element that no layout sizes has its preferred size.
    void takePreferredSizeIfFree();
    void setFreeOfLayout() { _sizedByLayout = false; }

    virtual void layoutWishChanged() = 0;
    virtual void moved() = 0;
    virtual void resized() = 0;

private:
    static constexpr qreal unset = std::numeric_limits<qreal>::quiet_NaN();

    struct AxisValues {
        qreal position = 0;
        qreal size = 0;
        qreal measured = 0;
        qreal measuredMinimum = 0;
        std::array<qreal, InputCount> inputs{unset, unset, unset, unset, unset, unset, unset};
    };

    AxisValues& along(Axis axis) { return _axes[static_cast<int>(axis)]; }
    const AxisValues& along(Axis axis) const { return _axes[static_cast<int>(axis)]; }
    bool setInput(Axis axis, Input input, Length value);
    void setExplicitSize(Axis axis, Length size);
    void setPercent(Axis axis, Length percent);
    qreal ownPreferred(Axis axis) const;
    qreal ownMinimum(Axis axis) const;
    void setActualSize(QSizeF size);

    std::array<AxisValues, 2> _axes;
    qreal _scale = 1;
    bool _sizedByLayout = false;
};

} // namespace ry
