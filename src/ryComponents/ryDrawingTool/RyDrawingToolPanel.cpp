/*
 * Runs the pointer's work on the shapes over a photo as a small state machine. `addForm` arms a
 * type, the next press makes the shape in `createForm` and turns to Creating, and presses and
 * releases then go to that shape until it reports itself done; in Idle a press starts a drag and a
 * click selects. A drag runs on frames: `startDragObject` notes the pointer, and `onDragObject`
 * follows it and keeps the object within `_bounds`. Shapes are children of `_drawArea` in photo
 * pixels, and only the area's scale fits them to the screen, so saving and rendering read them
 * unscaled.
 */
#include "ryComponents/ryDrawingTool/RyDrawingToolPanel.h"

#include "ryComponents/ryDrawingTool/RYDEvent.h"
#include "ryComponents/ryDrawingTool/RYDFormMeasure.h"
#include "ryPlatform/Trace.h"
#include "ryToolkit/events/MouseEvent.h"

#include <QPainter>

#include <cmath>

namespace ry {
namespace {

/// Holds the shapes, in pixels of the photo, and takes the pointer all over the photo.
class DrawArea : public DisplayObject {
public:
    bool containsPoint(QPointF point) const override { return drawnBounds().contains(point); }
};

/// A handle stands for its shape.
DisplayObject* chosenBy(const MouseEvent& event)
{
    auto* handle = dynamic_cast<RYDPoint*>(event.element());
    return handle ? &handle->owner() : event.element();
}

/// How far a span must move to lie within one that starts at 0. A span that is too long ends up at the start.
qreal wayInside(qreal start, qreal end, qreal length)
{
    // In a length of 100, a span from -5 to 20 gives 5, one from 90 to 110 gives -10, and one from
    // -10 to 120 gives 10, which puts its start on 0.
    return std::max(-start, std::min(length - end, 0.0));
}

} // namespace

RyDrawingToolPanel::RyDrawingToolPanel()
    : _drawArea(add<DrawArea>("drawArea"))
{
    _drawArea->addEventListener(MouseEvent::MOUSE_DOWN, this, &RyDrawingToolPanel::onPress);
    _drawArea->addEventListener(MouseEvent::MOUSE_UP, this, &RyDrawingToolPanel::onRelease);
    _drawArea->addEventListener(MouseEvent::CLICK, this, &RyDrawingToolPanel::onClick);
    _drawArea->addEventListener(MouseEvent::DRAG_END, this, &RyDrawingToolPanel::finishDrag);

    // A stroke on the photo must not scroll the dialog around it.
    _drawArea->addEventListener(MouseEvent::DRAG, this, [](Event& event) { event.stopPropagation(); });

    _drawArea->addEventListener(RYDEvent::NEW_POINT_TO_DRAG, this, [this](RYDEvent& event) {
        event.stopPropagation();
        startDragObject(*event.point);
    });
    _drawArea->addEventListener(RYDEvent::OBJECT_CREATED, this, [this](Event& event) {
        event.stopPropagation();
        creationComplete();
    });
}

void RyDrawingToolPanel::setDrawAreaSize(QSize size)
{
    _bounds = size;
    _drawArea->setSize(size.width(), size.height());
    invalidateLayout();
}

void RyDrawingToolPanel::layOut(QSizeF size)
{
    if (_bounds.isEmpty() || size.isEmpty())
        return;
    // A 640x480 photo in an 800x480 box gets min(1.25, 1) = 1 and is shifted right by half the
    // spare 160, so by 80.
    const qreal scale = std::min(size.width() / _bounds.width(), size.height() / _bounds.height());
    const QSizeF spare = size - _bounds * scale;
    _drawArea->setScale(scale);
    _drawArea->setLayoutPosition({spare.width() / 2, spare.height() / 2});
}

DrawData RyDrawingToolPanel::drawData() const
{
    // A shape still being made is included, as `createForm` has already put it into the area.
    DrawData data{.bounds = _bounds, .brightness = _brightness};
    for (const RYDForm* form : forms())
        data.forms.append(form->getObject());
    return data;
}

void RyDrawingToolPanel::setDrawData(const DrawData& data)
{
    creationComplete();
    clearSelection();
    for (RYDForm* form : forms())
        form->discard();

    for (const DrawData::Form& record : data.forms) {
        const RYDObject::Pen pen{record.color, 1, record.thickness, record.type == RYDObject::SQUARE};
        std::unique_ptr<RYDForm> form = RYDForm::create(record.type, pen);
        if (!form)
            continue;
        // An empty text leaves the line with the label it was made with.
        if (auto* line = dynamic_cast<RYDFormMeasure*>(form.get()); line && !record.text.isEmpty())
            line->changeText(record.text);
        form->setPoints(record.points, _bounds, data.bounds);
        form->deselect();
        _drawArea->adopt(std::move(form));
    }
    _brightness = data.brightness;
}

void RyDrawingToolPanel::drawToBitmapData(QImage& picture) const
{
    QPainter painter(&picture);
    for (const RYDForm* form : forms())
        form->paintOnPhoto(painter);
}

void RyDrawingToolPanel::addForm(const QString& type, const RYDObject::Pen& pen)
{
    cancelCreation();
    clearSelection();
    _armedType = type;
    _armedPen = pen;
    _mode = Mode::Armed;
}

void RyDrawingToolPanel::cancelCreation()
{
    if (_mode == Mode::Creating)
        removeSelectedForm();
    else
        _mode = Mode::Idle;
}

void RyDrawingToolPanel::finishCreation()
{
    if (_mode == Mode::Creating && _selectedForm->isComplete())
        creationComplete();
    else
        cancelCreation();
}

void RyDrawingToolPanel::removeSelectedForm()
{
    // The mode must leave Creating before the selection is cleared, since `onPress` and
    // `onRelease` use `_selectedForm` unchecked in that mode.
    if (_mode == Mode::Creating)
        creationComplete();
    if (RYDForm* form = _selectedForm) {
        clearSelection();
        form->discard();
    }
    reportSelection({}, {});
}

void RyDrawingToolPanel::deselect()
{
    if (_selectedForm)
        _selectedForm->deselect();
}

void RyDrawingToolPanel::changeText(const QString& text)
{
    if (auto* line = dynamic_cast<RYDFormMeasure*>(_selectedForm.get()))
        line->changeText(text);
}

void RyDrawingToolPanel::changeColor(QRgb color)
{
    _armedPen.color = color;
    if (_selectedForm)
        _selectedForm->changeColor(color);
}

// The cast holds because `createForm` and `setDrawData` put nothing but forms into the area. The
// result is a separate list of pointers, so a caller may discard forms while it walks them.
std::vector<RYDForm*> RyDrawingToolPanel::forms() const
{
    std::vector<RYDForm*> forms;
    for (DisplayObject* element : _drawArea->elements())
        forms.push_back(static_cast<RYDForm*>(element));
    return forms;
}

void RyDrawingToolPanel::onPress(const MouseEvent& event)
{
    // The press that makes a shape chooses nothing, or its click would take the selection from the new shape again.
    _pressed = _mode == Mode::Idle ? chosenBy(event) : nullptr;
    if (_mode == Mode::Armed)
        createForm();
    else if (_mode == Mode::Creating)
        _selectedForm->onCreationMouseDown();
    else if (auto* object = dynamic_cast<RYDObject*>(event.element()))
        startDragObject(*object);
}

void RyDrawingToolPanel::onRelease()
{
    // The drag ends first, so that a shape in the making sees its handle at the pointer's last
    // position.
    finishDrag();
    if (_mode == Mode::Creating)
        _selectedForm->onCreationMouseUp();
}

void RyDrawingToolPanel::onClick(const MouseEvent& event)
{
    // A handle that stops at the border lets the pointer run on to the bare photo, and that is no tap on the photo.
    if (_mode == Mode::Idle && chosenBy(event) == _pressed)
        selectForm(dynamic_cast<RYDForm*>(_pressed.get()));
}

void RyDrawingToolPanel::createForm()
{
    std::unique_ptr<RYDForm> form = RYDForm::create(_armedType, _armedPen);
    if (!form) {
        trace(QStringLiteral("\"%1\" is no form type of the drawing tool").arg(_armedType));
        _mode = Mode::Idle;
        return;
    }
    // Set before `onCreationInit`, so that a shape that is complete at once can return the mode to
    // Idle without its being overwritten here.
    _mode = Mode::Creating;
    form->setPosition(_drawArea->mousePosition());
    _selectedForm = _drawArea->adopt(std::move(form));
    _selectedForm->onCreationInit();
    reportSelection(_armedType, RYDFormMeasure::defaultText);
}

void RyDrawingToolPanel::creationComplete()
{
    _mode = Mode::Idle;
    stopDragObject();
}

// A null form, as from a tap on the bare photo, clears the selection and reports an empty type. A
// shape that is selected already is reported again but otherwise left alone.
void RyDrawingToolPanel::selectForm(RYDForm* form)
{
    if (form != _selectedForm) {
        clearSelection();
        _selectedForm = form;
        if (form) {
            form->select();
            _drawArea->addElement(form);
        }
    }
    const auto* line = dynamic_cast<RYDFormMeasure*>(form);
    reportSelection(form ? form->type() : QString(), line ? line->getText() : QString());
}

void RyDrawingToolPanel::clearSelection()
{
    stopDragObject();
    deselect();
    _selectedForm = nullptr;
}

void RyDrawingToolPanel::reportSelection(const QString& type, const QString& measureText)
{
    dispatchEvent(RYDEvent(RYDEvent::OBJECT_SELECTED, nullptr, type, measureText));
}

void RyDrawingToolPanel::startDragObject(RYDObject& object)
{
    const QPointF pointer = _drawArea->mousePosition();
    // An object at 100 pressed at 110 keeps the offset -10, so it does not jump to the pointer;
    // with the pointer at 130 it goes to 120.
    _drag = {&object, object.position() - pointer, pointer};
    startFrames([this] { onDragObject(); });
}

void RyDrawingToolPanel::onDragObject()
{
    // A pointer at rest moves nothing, so a mere tap leaves a shape exactly as it was stored.
    RYDObject* object = _drag.object;
    const QPointF pointer = _drawArea->mousePosition();
    if (!object || std::exchange(_drag.lastPointer, pointer) == pointer)
        return;

    // Where a handle goes back to, cut to whole pixels: 12.7 becomes 12.
    const QPointF before(std::trunc(object->x()), std::trunc(object->y()));
    object->setPosition(pointer + _drag.offset);
    correctPosition(*object);
    object->positionChanged();
    // The handle has been moved inside by now, but following it may have pushed another part of
    // its shape over the border. The step is then undone, and the shape is told again.
    if (auto* handle = dynamic_cast<RYDPoint*>(object); handle && contactBound(handle->owner())) {
        handle->setPosition(before);
        handle->positionChanged();
    }
}

void RyDrawingToolPanel::finishDrag()
{
    // A quick stroke may end before the frame that would have shown its last stretch.
    onDragObject();
    stopDragObject();
}

void RyDrawingToolPanel::stopDragObject()
{
    _drag = {};
    stopFrames();
}

void RyDrawingToolPanel::correctPosition(RYDObject& object) const
{
    // Both are read before either axis is adjusted. An extent that starts at -5 with the position
    // at 20 moves the object to 25.
    const QRectF extent = object.extentOnPhoto();
    const QPointF position = object.positionOnPhoto();
    object.adjustXPosition(position.x() + wayInside(extent.left(), extent.right(), _bounds.width()));
    object.adjustYPosition(position.y() + wayInside(extent.top(), extent.bottom(), _bounds.height()));
}

// True if the object reaches beyond the photo; touching the border is not enough. On a photo 640
// wide, a right edge at 640.005 still passes as inside and one at 640.02 does not.
bool RyDrawingToolPanel::contactBound(const RYDObject& object) const
{
    // What has just been put on the border may lie a rounding error beyond it.
    constexpr qreal slack = 0.01;
    return !QRectF({}, _bounds).adjusted(-slack, -slack, slack, slack).contains(object.extentOnPhoto());
}

} // namespace ry
