#pragma once

#include "ryToolkit/graphics/Graphic.h"

#include <QList>
#include <QPainterPath>

namespace ry {

/// Something drawn over a photo in one colour: a shape or one of its handles. Lengths are in pixels of the photo.
///
/// An object describes itself as a list of areas. The screen, the saved picture, the pointer and the photo's border all
/// go by that one list.
class RYDObject : public Graphic {
public:
    /// The form types.
    static constexpr QLatin1String ARROW{"arrow"};
    static constexpr QLatin1String CIRCLE{"circle"};
    static constexpr QLatin1String MEASURE{"measure"};
    static constexpr QLatin1String RECT{"rect"};
    static constexpr QLatin1String SQUARE{"square"};

    struct Pen {
        QRgb color = 0;
        qreal alphaColor = 0.6;
        qreal thickness = 5;
        bool fill = false; ///< Whether a closed shape is filled.
    };

    explicit RYDObject(const Pen& pen);

    const Pen& pen() const { return _pen; }
    void changeColor(QRgb color);

    /// Moves the object to a coordinate of the photo.
    void adjustXPosition(qreal x) { setX(x - origin().x()); }
    void adjustYPosition(qreal y) { setY(y - origin().y()); }
    QPointF positionOnPhoto() const { return origin() + position(); }
    /// What the object covers of the photo, with its handles whether they are shown or not.
    QRectF extentOnPhoto() const;

    /// Tells the object that it has moved or, given one, that one of its handles has.
    virtual void positionChanged(const RYDObject* changed = nullptr);

    void paint(QPainter& painter) const override;
    /// Paints the object and its shown handles at their place on the photo.
    void paintOnPhoto(QPainter& painter) const;
    bool containsPoint(QPointF point) const override;

protected:
    struct Area {
        QPainterPath path;
        bool painted = true; ///< An unpainted area still takes the pointer and must stay on the photo.
    };

    /// In the object's own coordinates.
    virtual QList<Area> areas() const = 0;
    /// Must follow every change that `areas` depends on.
    void redraw();
    /// The area that a stroke along the path covers.
    static Area stroked(const QPainterPath& path, qreal width);

    /// Where on the photo the object's position counts from.
    virtual QPointF origin() const { return {}; }

    QRectF drawnBounds() const override { return _bounds; }

private:
    Pen _pen;
    QList<Area> _areas;
    QRectF _bounds;
};

} // namespace ry
