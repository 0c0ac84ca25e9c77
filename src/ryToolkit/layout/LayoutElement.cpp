/*
 * Stores what an element wishes for along each axis and turns it into sizes a layout can use. A
 * setter for a wish records the value and calls layoutWishChanged() if it differs, while the
 * setLayout methods alter just the present place or size and report through moved() or resized().
 * Unset inputs are kept as NaN, so the arithmetic on bounds relies on fmin and fmax, which return
 * the other operand when one is NaN.
 */
#include "ryToolkit/layout/LayoutElement.h"

#include <algorithm>
#include <cmath>

namespace ry {
namespace {

/// Scaling a size and back leaves a rounding error, which must not count as a change.
bool isSame(qreal first, qreal second)
{
    constexpr qreal tolerance = 1e-6;
    return std::abs(first - second) < tolerance;
}

} // namespace

void LayoutElement::setPosition(QPointF position)
{
    if (position == this->position())
        return;
    setLayoutPosition(position);
    layoutWishChanged();
}

void LayoutElement::setSize(qreal width, qreal height)
{
    setWidth(width);
    setHeight(height);
}

void LayoutElement::setEdges(Length left, Length top, Length right, Length bottom)
{
    setLeft(left);
    setTop(top);
    setRight(right);
    setBottom(bottom);
}

void LayoutElement::setScale(qreal scale)
{
    // The scale must stay finite and above 0 because setLayoutSize() divides by it.
    if (scale == _scale || !std::isfinite(scale) || scale <= 0)
        return;
    _scale = scale;
    moved();
    layoutWishChanged();
}

Length LayoutElement::input(Axis axis, Input input) const
{
    const qreal value = along(axis).inputs[input];
    return std::isnan(value) ? Length() : value;
}

qreal LayoutElement::preferredSize(Axis axis) const
{
    return ownPreferred(axis) * _scale;
}

qreal LayoutElement::minimumSize(Axis axis) const
{
    return ownMinimum(axis) * _scale;
}

// The minimum is applied last and so wins over a smaller maximum. At scale 2, with a minimum of 50
// and a maximum of 40, a size of 70 passes the maximum of 80 and is then raised to 100.
qreal LayoutElement::boundedSize(Axis axis, qreal size) const
{
    // Here and below, fmin and fmax pass over an unset bound.
    return std::fmax(std::fmin(size, along(axis).inputs[Maximum] * _scale), minimumSize(axis));
}

void LayoutElement::setLayoutBounds(const QRectF& bounds)
{
    setLayoutPosition(bounds.topLeft());
    setLayoutSize(bounds.size());
}

void LayoutElement::setLayoutSize(QSizeF size)
{
    // From here on takePreferredSizeIfFree() leaves the size alone, until setFreeOfLayout() is
    // called.
    _sizedByLayout = true;
    setActualSize(size / _scale);
}

void LayoutElement::setLayoutPosition(QPointF position)
{
    if (isSame(position.x(), x()) && isSame(position.y(), y()))
        return;
    if (!std::isfinite(position.x()) || !std::isfinite(position.y()))
        return;
    _axes[0].position = position.x();
    _axes[1].position = position.y();
    moved();
}

void LayoutElement::setMeasuredSize(QSizeF size, QSizeF minimum)
{
    if (size == measuredSize() && minimum == QSizeF(_axes[0].measuredMinimum, _axes[1].measuredMinimum))
        return;
    _axes[0].measured = size.width();
    _axes[1].measured = size.height();
    _axes[0].measuredMinimum = minimum.width();
    _axes[1].measuredMinimum = minimum.height();
    layoutWishChanged();
}

void LayoutElement::takePreferredSizeIfFree()
{
    if (!_sizedByLayout)
        setActualSize({ownPreferred(Axis::Horizontal), ownPreferred(Axis::Vertical)});
}

bool LayoutElement::setInput(Axis axis, Input input, Length value)
{
    if (value && !std::isfinite(*value))
        value.reset();
    // Comparing optionals makes two unset values equal; the stored NaNs would always differ and
    // report a change each time.
    if (value == this->input(axis, input))
        return false;
    along(axis).inputs[input] = value.value_or(unset);
    layoutWishChanged();
    return true;
}

void LayoutElement::setExplicitSize(Axis axis, Length size)
{
    if (!setInput(axis, Explicit, size) || !input(axis, Explicit))
        return;
    // An explicit size and a percentage replace each other, but unsetting either leaves the other
    // in place.
    along(axis).inputs[Percent] = unset;
    const qreal taken = ownPreferred(axis);
    // The bounds limit the size taken, not the wish: an explicit 500 under a maximum of 300 gives
    // 300, while the explicit size still reads 500.
    setActualSize(axis == Axis::Horizontal ? QSizeF(taken, height()) : QSizeF(width(), taken));
}

void LayoutElement::setPercent(Axis axis, Length percent)
{
    if (setInput(axis, Percent, percent) && input(axis, Percent))
        along(axis).inputs[Explicit] = unset;
}

qreal LayoutElement::ownPreferred(Axis axis) const
{
    const AxisValues& values = along(axis);
    const qreal wished = std::isnan(values.inputs[Explicit]) ? values.measured : values.inputs[Explicit];
    return std::fmax(std::fmin(wished, values.inputs[Maximum]), values.inputs[Minimum]);
}

// A maximum caps the measured minimum but not an explicit one: a measured 80 under a maximum of 50
// gives 50.
qreal LayoutElement::ownMinimum(Axis axis) const
{
    const AxisValues& values = along(axis);
    return std::isnan(values.inputs[Minimum]) ? std::fmin(values.measuredMinimum, values.inputs[Maximum])
                                              : values.inputs[Minimum];
}

void LayoutElement::setActualSize(QSizeF size)
{
    // Negative and NaN sizes both end up as 0.
    const qreal newWidth = std::fmax(size.width(), 0);
    const qreal newHeight = std::fmax(size.height(), 0);
    if (isSame(newWidth, width()) && isSame(newHeight, height()))
        return;
    _axes[0].size = newWidth;
    _axes[1].size = newHeight;
    resized();
}

} // namespace ry
