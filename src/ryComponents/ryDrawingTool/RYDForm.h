#pragma once

#include "ryComponents/ryDrawingTool/DrawData.h"
#include "ryComponents/ryDrawingTool/RYDPoint.h"

namespace ry {

/// A shape with its handles. Unless a subclass says otherwise it is made by a press, a drag and a release, and the
/// first handle stays at the press.
class RYDForm : public RYDObject {
public:
    /// A new shape with all handles at its origin; null for a type that is no form type.
    static std::unique_ptr<RYDForm> create(const QString& type, const Pen& pen);

    QLatin1String type() const { return _type; }

    /// The panel has placed the new shape. The two hooks after this one hear of each further press and each release
    /// until the shape dispatches `RYDEvent::OBJECT_CREATED`.
    virtual void onCreationInit();
    virtual void onCreationMouseDown() {}
    virtual void onCreationMouseUp();
    /// Whether the shape can stand as it is. A shape of two handles can from its first drawing on.
    virtual bool isComplete() const { return true; }

    /// Show and hide the handles.
    void select() { setHandlesVisible(true); }
    void deselect() { setHandlesVisible(false); }

    virtual DrawData::Form getObject() const;
    /// Places the handles from the points of a record, which was made for a photo of the size `saved`.
    virtual void setPoints(const QList<QPointF>& stored, QSizeF current, QSizeF saved);

protected:
    RYDForm(QLatin1String type, const Pen& pen, int handleCount);

    QPointF at(int handle) const { return points[handle]->position(); }
    /// The handles that a record holds. A drag that makes the shape moves the last of them.
    virtual QList<RYDPoint*> storedHandles() const { return points; }
    /// A closed outline, filled or stroked as the pen says.
    Area filledOrStroked(const QPainterPath& outline) const;

    /// The angle of the way from the second handle to the first, and the step of length 1 at an angle.
    qreal direction() const;
    static QPointF step(qreal angle);

    QList<RYDPoint*> points;

private:
    void setHandlesVisible(bool visible);

    QLatin1String _type;
};

} // namespace ry
