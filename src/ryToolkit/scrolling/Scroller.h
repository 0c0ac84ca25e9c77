#pragma once

#include "ryToolkit/layout/Group.h"
#include "ryToolkit/scrolling/ScrollBar.h"
#include "ryToolkit/scrolling/ScrollMotion.h"

namespace ry {

class PropertyChangeEvent;

/// Shows a group through a frame and lets the user scroll it. It places the group and the skin's bars itself.
///
/// The wheel always scrolls. In the `interactionMode` `Mouse` the bars take room beside the content. In `Touch` the
/// content is dragged and thrown, which is no click, and the bars lie over it, only to show where it is while it moves.
/// A gesture that this scroller has no room for goes to the one around it.
///
/// The scroll policy `On` shows a bar always; `Off` shows none and keeps the user from scrolling that way.
class Scroller : public Skinnable {
public:
    SkinPart<ScrollBar> verticalScrollBar{this, "verticalScrollBar"};
    SkinPart<ScrollBar> horizontalScrollBar{this, "horizontalScrollBar"};

    Scroller();

    /// The content. Scroll it by setting its scroll position, which the next layout brings within the content.
    Group* viewport() const { return _viewport; }
    /// Adopts the group if it has no owner. An earlier one is taken off the display.
    virtual void setViewport(Group* viewport);

    /// Makes a group, with settings as for `add`, and makes it the viewport.
    template<std::derived_from<Group> T = Group>
    T* addViewport(const auto&... settings)
    {
        T* group = make<T>(settings...);
        setViewport(group);
        return group;
    }

    /// Room that stays free between the frame and the content, for a border.
    qreal minViewportInset() const { return _inset; }
    void setMinViewportInset(qreal inset);

    ScrollBar* scrollBar(Axis axis) const { return axis == Axis::Vertical ? verticalScrollBar : horizontalScrollBar; }
    /// Whether a finger holds the content or it has not yet come to rest after that.
    bool isMoving() const { return _gesture != Gesture::None; }

protected:
    void measure() override;
    void layOut(QSizeF size) override;
    void partAdded(const Part& part) override;
    void skinAttached() override;
    void styleChanged(const StyleChange& change) override;

private:
    /// Content is `Caught` when a finger has stopped its glide and not yet moved.
    enum class Gesture { None, Dragging, Gliding, Caught };

    /// The bars that take room.
    struct Bars {
        bool horizontal = false;
        bool vertical = false;

        bool has(Axis axis) const { return axis == Axis::Vertical ? vertical : horizontal; }
        bool operator==(const Bars&) const = default;
    };

    bool isTouch() const;
    ScrollPolicy policy(Axis axis) const;
    qreal position(Axis axis) const;
    ScrollMotion::Extent extentOn(Axis axis) const;
    QPointF restingPosition() const;
    bool canScroll(Axis axis) const;
    bool hasRoom(Axis axis, qreal direction) const;
    bool outerHasRoom(Axis axis, qreal direction) const;

    qreal barThickness(Axis axis) const;
    QSizeF roomTakenBy(Bars bars) const;
    Bars neededBars(QSizeF size) const;
    void fitViewport(QSizeF size);
    void placeBars(QSizeF size);
    void updateBars();
    void requestLayout();
    void viewportChanged(const PropertyChangeEvent& event);
    void scrollTo(Axis axis, qreal position);

    void turnWheel(MouseEvent& event);
    void catchContent(MouseEvent& event);
    void drag(MouseEvent& event);
    bool beginDrag(const MouseEvent& event);
    void endDrag();
    void glide();
    void setGesture(Gesture gesture);

    Weak<Group> _viewport;
    qreal _inset = 0;
    Bars _bars;
    std::pair<QSizeF, QSizeF> _settled; ///< The frame and the content for which `_bars` was found.
    bool _layingOut = false;

    Gesture _gesture = Gesture::None;
    Axis _gestureAxis = Axis::Vertical;
    ScrollMotion _motion;
    Timer _glider{[this] { glide(); }};
};

} // namespace ry
