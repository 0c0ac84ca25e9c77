/*
 * Turns presses, drags and arrow keys into values of the range and shows the current value in a
 * tip beside the thumb. The skin's parts are wired up as they arrive: a press on the thumb shows
 * the tip, and a press on the track centres the thumb under the pointer and goes on as a drag.
 * Whenever the thumb is placed, the tip is filled and placed again, until the end of the drag
 * discards it.
 */
#include "ryToolkit/controls/Slider.h"

#include "ryToolkit/controls/DataRenderer.h"
#include "ryToolkit/events/MouseEvent.h"
#include "ryToolkit/layout/Geometry.h"

#include <QKeyEvent>

namespace ry {

namespace {

constexpr qreal defaultMaximum = 10;
constexpr qreal tipDistance = 8;

} // namespace

Slider::Slider(Axis axis)
    : Range(axis)
{
    setMaximum(defaultMaximum);
    setSnapInterval(1);
    setFocusEnabled(true);
    addEventListener(MouseEvent::DRAG_END, this, &Slider::hideTip);
}

Range::Span Slider::travel() const
{
    // Screen coordinates grow downwards, so a vertical slider from 0 to 10 travels from 10 at the
    // top to 0.
    return axis() == Axis::Horizontal ? Span{minimum(), maximum()} : Span{maximum(), minimum()};
}

void Slider::placeThumb()
{
    // The thumb goes first, because the tip takes its place from the thumb's new position.
    Range::placeThumb();
    placeTip();
}

void Slider::partAdded(const Part& part)
{
    Range::partAdded(part);
    if (part.is(thumb)) {
        thumb->addEventListener(Button::BUTTON_DOWN, this, &Slider::showTip);
    } else if (part.is(track)) {
        track->addEventListener(MouseEvent::MOUSE_DOWN, this, &Slider::jumpToPointer);
        track->addEventListener(MouseEvent::DRAG, this, &Slider::dragThumb);
    }
}

bool Slider::handleKey(QKeyEvent& event)
{
    const bool raises = event.key() == Qt::Key_Right || event.key() == Qt::Key_Up;
    const bool lowers = event.key() == Qt::Key_Left || event.key() == Qt::Key_Down;
    if (event.type() != QEvent::KeyPress || !(raises || lowers))
        return false;
    // The larger of the two counts: with a step size of 0.1 and a snap interval of 1, a press asks
    // for a change of 1.
    const qreal step = std::max(stepSize(), snapInterval());
    changeValue(value() + (raises ? step : -step));
    return true;
}

void Slider::jumpToPointer(MouseEvent& event)
{
    if (!thumb)
        return;
    // Gripped at half its length, a thumb 20 long has its middle, at 10, under the pointer.
    gripThumbAt(geometry::along(axis(), thumb->size()) / 2);
    showTip();
    MouseEvent drag(MouseEvent::DRAG, event.pointer);
    dragThumb(drag);
}

void Slider::showTip()
{
    // A tip that is still up is kept, so there is at most one; a factory that makes none leaves
    // the slider without.
    std::unique_ptr<DataRenderer> tip = _tip ? nullptr : dataTip.create();
    if (!tip)
        return;
    configure(*tip, With::floating(true), With::mouseEnabled(false), With::mouseChildren(false));
    _tip = thumb->parentElement()->adopt(std::move(tip));
    placeTip();
}

void Slider::placeTip()
{
    auto* tip = static_cast<DataRenderer*>(_tip.get());
    if (!tip || !thumb)
        return;
    tip->setData(QString::number(value()));
    // The new text has to be validated before the preferred size is read, or the tip would be
    // placed by its old size.
    tip->validateNow();

    // Above or to the left, where the hand does not hide it, unless that is off the stage.
    const QSizeF size = tip->preferredSize();
    // On a horizontal slider with a thumb of 20 by 20 and a tip of 30 by 16, this gives -5 along
    // and -24 across; if that is off the stage, 28 across.
    const qreal centred = (geometry::along(axis(), thumb->size()) - geometry::along(axis(), size)) / 2;
    QPointF offset = geometry::oriented<QPointF>(axis(), centred, -geometry::across(axis(), size) - tipDistance);
    if (geometry::across(axis(), thumb->mapToStage(offset)) < 0)
        offset = geometry::oriented<QPointF>(axis(), centred, geometry::across(axis(), thumb->size()) + tipDistance);
    tip->setLayoutBounds({thumb->position() + offset, size});
}

void Slider::hideTip()
{
    // The pointer is cleared before the tip goes, so the next press makes a new one.
    if (DisplayObject* tip = std::exchange(_tip, {}))
        tip->discard();
}

} // namespace ry
