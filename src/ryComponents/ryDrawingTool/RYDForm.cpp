/*
 * Holds what the shapes share: making one by its type name, following the gesture that creates it,
 * turning its handles into a record and back, and the geometry of the line between the first two
 * handles. Most of it goes through `storedHandles`, so a shape that records fewer handles than it
 * has overrides just that.
 */
#include "ryComponents/ryDrawingTool/RYDForm.h"

#include "ryComponents/ryDrawingTool/RYDEvent.h"
#include "ryComponents/ryDrawingTool/RYDFormArrow.h"
#include "ryComponents/ryDrawingTool/RYDFormCircle.h"
#include "ryComponents/ryDrawingTool/RYDFormMeasure.h"
#include "ryComponents/ryDrawingTool/RYDFormRect.h"
#include "ryComponents/ryDrawingTool/RYDFormSquare.h"

#include <cmath>

namespace ry {

// A new form type needs a branch here and a point count in `DrawData.cpp`, or its records are
// dropped on reading.
std::unique_ptr<RYDForm> RYDForm::create(const QString& type, const Pen& pen)
{
    if (type == ARROW)
        return std::make_unique<RYDFormArrow>(pen);
    if (type == CIRCLE)
        return std::make_unique<RYDFormCircle>(pen);
    if (type == MEASURE)
        return std::make_unique<RYDFormMeasure>(pen);
    if (type == RECT)
        return std::make_unique<RYDFormRect>(pen);
    if (type == SQUARE)
        return std::make_unique<RYDFormSquare>(pen);
    return nullptr;
}

RYDForm::RYDForm(QLatin1String type, const Pen& pen, int handleCount)
    : RYDObject(pen)
    , _type(type)
{
    for (int handle = 0; handle < handleCount; ++handle)
        points.append(adopt(std::make_unique<RYDPoint>(*this)));
}

void RYDForm::onCreationInit()
{
    dispatchEvent(RYDEvent(RYDEvent::NEW_POINT_TO_DRAG, storedHandles().last()));
}

void RYDForm::onCreationMouseUp()
{
    dispatchEvent(RYDEvent(RYDEvent::OBJECT_CREATED));
}

DrawData::Form RYDForm::getObject() const
{
    DrawData::Form record{.type = _type, .color = pen().color, .thickness = pen().thickness};
    for (const RYDPoint* handle : storedHandles())
        record.points.append(handle->positionOnPhoto());
    return record;
}

void RYDForm::setPoints(const QList<QPointF>& stored, QSizeF current, QSizeF saved)
{
    // Dividing first leaves the points exactly as they were when the photo is the same.
    const bool rescale = !current.isEmpty() && !saved.isEmpty();
    // From a photo 1000 wide to one 500 wide the factor is 0.5, so x = 300 becomes 150. If either
    // size is empty, the points are taken unscaled.
    const qreal scaleX = rescale ? current.width() / saved.width() : 1;
    const qreal scaleY = rescale ? current.height() / saved.height() : 1;

    const QList<RYDPoint*> handles = storedHandles();
    for (qsizetype i = 0; i < std::min(handles.size(), stored.size()); ++i)
        handles[i]->setPosition({stored[i].x() * scaleX, stored[i].y() * scaleY});
    // Told once all the handles are placed, because a shape may work out its radius or its other
    // corners from several of them.
    handles.last()->positionChanged();
}

RYDObject::Area RYDForm::filledOrStroked(const QPainterPath& outline) const
{
    return pen().fill ? Area{outline} : stroked(outline, pen().thickness);
}

qreal RYDForm::direction() const
{
    // `atan2` takes x first here, so the angle counts from the positive y axis, as `step` expects.
    // With handle 0 at (10, 0) and handle 1 at (0, 0) it is pi / 2, and `step` gives (1, 0).
    // Handles that coincide give 0.
    const QPointF way = at(0) - at(1);
    return std::atan2(way.x(), way.y());
}

QPointF RYDForm::step(qreal angle)
{
    return {std::sin(angle), std::cos(angle)};
}

void RYDForm::setHandlesVisible(bool visible)
{
    for (RYDPoint* handle : std::as_const(points))
        handle->setVisible(visible);
}

} // namespace ry
