/*
 * Holds an optional fill and stroke, and uses the subclass's outline both to paint and to test for
 * the pointer. The short setters fill in the remaining values and end in the setters that take an
 * optional, which ignore an unchanged value. A shape shows either a painted image or a rectangle
 * item: `drawAsRectangle` drops the image and `draw` drops the rectangle, so a subclass calls one
 * of them in each drawing.
 */
#include "ryToolkit/graphics/Shape.h"

#include "ryToolkit/qml/RectangleItem.h"

#include <QPainter>
#include <QPainterPath>

namespace ry {
namespace {

QColor colorOf(QRgb rgb, qreal alpha)
{
    QColor color = QColor::fromRgb(rgb);
    color.setAlphaF(std::clamp(static_cast<float>(alpha), 0.0f, 1.0f));
    return color;
}

QPen penOf(const Stroke& stroke)
{
    QPen pen(colorOf(stroke.color, stroke.alpha), stroke.weight, Qt::SolidLine, stroke.caps, stroke.joints);
    pen.setMiterLimit(stroke.miterLimit);
    return pen;
}

} // namespace

Shape::Shape() = default;

Shape::~Shape() = default;

void Shape::setFill(const std::optional<Fill>& fill)
{
    if (std::exchange(_fill, fill) != fill)
        invalidateDrawing();
}

void Shape::setFill(QRgb color)
{
    setFill(color, _fill ? _fill->alpha : 1);
}

void Shape::setStroke(const std::optional<Stroke>& stroke)
{
    const auto before = std::exchange(_stroke, stroke);
    if (before == stroke)
        return;
    // A new colour must not make a long list work out anew where its rows lie.
    if (before && stroke && before->weight == stroke->weight && before->miterLimit == stroke->miterLimit)
        invalidateDrawing();
    else
        drawnBoundsChanged();
}

void Shape::setStroke(QRgb color)
{
    const Stroke present = _stroke.value_or(Stroke());
    // The alpha is passed on because the default argument would set it back to 1.
    setStroke(color, present.weight, present.alpha);
}

void Shape::setStroke(QRgb color, qreal weight, qreal alpha)
{
    Stroke stroke = _stroke.value_or(Stroke());
    stroke.color = color;
    stroke.weight = weight;
    stroke.alpha = alpha;
    setStroke(stroke);
}

void Shape::paint(QPainter& painter) const
{
    const QPainterPath path = outline();
    if (_fill)
        painter.fillPath(path, colorOf(_fill->color, _fill->alpha));
    if (_stroke && _stroke->weight > 0)
        painter.strokePath(path, penOf(*_stroke));
}

bool Shape::containsPoint(QPointF point) const
{
    // The bounds are tested first because building the stroke's outline costs far more.
    if (!Graphic::containsPoint(point))
        return false;
    const QPainterPath path = outline();
    // The same pen as in `paint` gives the tested area the caps and joins that are painted.
    return (_fill && path.contains(point))
        || (_stroke && _stroke->weight > 0 && QPainterPathStroker(penOf(*_stroke)).createStroke(path).contains(point));
}

QRectF Shape::innerBox() const
{
    // A stroke of 10 in a box of 6 by 40 gives an inset of 3, not 5, so the width shrinks to 0 and
    // does not turn negative.
    const qreal inset = std::min({strokeWeight(), width(), height()}) / 2;
    return QRectF(QPointF(), size()).adjusted(inset, inset, -inset, -inset);
}

RectangleItem& Shape::drawAsRectangle(const Surface& surface)
{
    dropPainting();
    if (!_rectangle)
        _rectangle = std::make_unique<RectangleItem>(surface);
    return *_rectangle;
}

void Shape::draw(const Surface& surface)
{
    _rectangle.reset();
    Graphic::draw(surface);
}

} // namespace ry
