#pragma once

#include "ryPlatform/events/Weak.h"
#include "ryToolkit/events/MouseEvent.h"

#include <vector>

class QEvent;
class QMouseEvent;
class QTouchEvent;
class QWheelEvent;

namespace ry {

class Stage;

/// Turns a window's mouse, wheel and touch events into the `MouseEvent`s of the elements on its stage.
class PointerRouter {
public:
    explicit PointerRouter(Stage& stage);

    /// Returns whether the event was one of the pointer's.
    bool handle(QEvent& event);
    /// Rolls over what has come to lie under a resting mouse.
    void updateHover();

    const MouseEvent::Pointer& pointer() const { return _pointer; }
    bool capture(DisplayObject& captor);
    DisplayObject* captor() const { return _captor; }

private:
    /// An element and those that its events bubble to. Any of them may be deleted at any time.
    using Path = std::vector<Weak<DisplayObject>>;
    enum class Ending { Released, Cancelled };

    void handleMouse(const QMouseEvent& event);
    void handleTouch(const QTouchEvent& event);
    void handleWheel(const QWheelEvent& event);
    void note(QPointF windowPosition, bool isTouch, Qt::KeyboardModifiers modifiers);

    void press();
    void move();
    void endPress(Ending ending);
    void leave();

    Path pathFrom(DisplayObject* element) const;
    Path pathUnderPointer() const;
    void hoverOver(const Path& path);
    void sendToEach(const Path& path, const Path& except, EventType<MouseEvent> type);
    void sendAlong(const Path& path, EventType<MouseEvent> type);

    Stage& _stage;
    MouseEvent::Pointer _pointer;
    Path _hovered;
    Path _pressed;
    Weak<DisplayObject> _captor;
    int _fingerId = 0;
    bool _isCaptured = false;
    bool _isPresent = false;
};

} // namespace ry
