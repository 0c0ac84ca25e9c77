#pragma once

#include "ryToolkit/layout/Group.h"

class QQuickWindow;

namespace ry {

/// The root of a display tree, and the window that shows it.
///
/// All sizes on it are given for 160 dpi, and it scales them by its density class divided by 160. It validates and
/// draws a frame only when something has changed, and it routes the pointer and the keys.
class Stage : public Group {
public:
    static constexpr int authoringDensity = 160;

    /// Takes the density class of the current device. The window is white, and hidden until it is shown.
    Stage();
    ~Stage() override;

    QQuickWindow& window() const;
    int densityClass() const;
    void setDensityClass(int dotsPerInch);
    /// Sizes the window so that the stage has the given size.
    void resizeWindow(QSizeF stageSize);
    /// The size of the stage whose window fills the available area of the window's screen.
    QSizeF screenRoom() const;
    QPointF mapToWindow(QPointF stagePoint) const;

    /// Does now what would precede the next frame: validates the tree and brings the Qt Quick items up to date.
    void validateNow();
    /// How many frames the window has drawn.
    int framesDrawn() const;

    /// The element that a press at the point would go to; the stage itself when there is none.
    DisplayObject* elementUnder(QPointF stagePoint);
    bool containsPoint(QPointF point) const override;
    QPointF pointerPosition() const;
    bool isPointerDown() const;
    /// Takes over the press that is under way, as a scroller does. The other elements that held it get `ROLL_OUT`,
    /// `RELEASE_OUTSIDE` and `DRAG_END`, no click follows, and only the captor (with its ancestors) hears of `DRAG` and
    /// `DRAG_END` from now on. Returns false when there is no press or another element has taken it.
    bool capturePointer(DisplayObject& captor);
    DisplayObject* pointerCaptor() const;

    /// An element loses the focus when it leaves the screen or is disabled.
    DisplayObject* focusElement() const;
    void setFocusElement(DisplayObject* element);

    /// Confines the pointer and the keys to one element, such as the front dialog, for as long as that is on
    /// screen. Null lifts it. Without a confinement `inputRoot` is the stage.
    DisplayObject* inputRoot();
    void setInputRoot(DisplayObject* element);

private:
    friend class DisplayObject;
    class Window;
    struct Parts;

    void requestFrame();
    void fitWindow();
    bool handleWindowEvent(QEvent& event);
    bool routePointer(QEvent& event);
    bool routeKey(QKeyEvent& event);
    bool moveFocus(bool backwards);
    void addFloating(DisplayObject& element);
    Elements floatingElements() const;
    void addFrameListener(DisplayObject& element);
    bool isAnyFrameListenerInView() const;
    void tick();

    std::unique_ptr<Parts> _parts;
};

} // namespace ry
