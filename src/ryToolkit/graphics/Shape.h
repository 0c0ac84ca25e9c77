#pragma once

#include "ryToolkit/graphics/Graphic.h"

class QPainterPath;

namespace ry {

class RectangleItem;

struct Fill {
    QRgb color = 0;
    qreal alpha = 1;

    bool operator==(const Fill&) const = default;
};

struct Stroke {
    QRgb color = 0;
    qreal weight = 1;
    qreal alpha = 1;
    Qt::PenCapStyle caps = Qt::SquareCap;
    Qt::PenJoinStyle joints = Qt::MiterJoin;
    qreal miterLimit = 3;

    bool operator==(const Stroke&) const = default;
};

/// An outline with a solid fill, a solid stroke, both or, as at first, neither. It catches the pointer where it has
/// either, however transparent.
class Shape : public Graphic {
public:
    Shape();
    ~Shape() override;

    const std::optional<Fill>& fill() const { return _fill; }
    void setFill(const std::optional<Fill>& fill);
    /// Keeps the fill's opacity.
    void setFill(QRgb color);
    void setFill(QRgb color, qreal alpha) { setFill(Fill{color, alpha}); }

    const std::optional<Stroke>& stroke() const { return _stroke; }
    void setStroke(const std::optional<Stroke>& stroke);
    /// Keeps the rest of the stroke.
    void setStroke(QRgb color);
    void setStroke(QRgb color, qreal weight, qreal alpha = 1);

    void paint(QPainter& painter) const override;
    bool containsPoint(QPointF point) const override;

protected:
    /// The stroke is centred on it.
    virtual QPainterPath outline() const = 0;

    qreal strokeWeight() const { return _stroke ? _stroke->weight : 0; }
    /// The box less half the stroke on each side.
    QRectF innerBox() const;

    /// Shows the shape as a plain rectangle on whole pixels, which needs no painting.
    RectangleItem& drawAsRectangle(const Surface& surface);
    void draw(const Surface& surface) override;

private:
    std::optional<Fill> _fill;
    std::optional<Stroke> _stroke;
    std::unique_ptr<RectangleItem> _rectangle;
};

} // namespace ry
