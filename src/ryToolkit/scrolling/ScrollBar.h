#pragma once

#include "ryToolkit/controls/Range.h"

namespace ry {

/// Shows which part of some content is in view and lets the user move it; the value is the scroll position. Its skin
/// is `inactive` while there is nothing to scroll.
///
/// With the mouse the range runs from 0 to the content's length less the viewport's. With touch, where content can be
/// pulled past its ends, it reaches one viewport further on either side.
class ScrollBar : public Range {
public:
    SkinPart<Button> decrementButton{this, "decrementButton"};
    SkinPart<Button> incrementButton{this, "incrementButton"};

    /// Sets the range and the size of the thumb.
    void setLengths(qreal content, qreal viewport);

protected:
    explicit ScrollBar(Axis axis);

    Span travel() const override;
    qreal thumbLength(qreal trackLength) const override;
    State skinState() const override;
    void partAdded(const Part& part) override;
    void styleChanged(const StyleChange& change) override;

private:
    void updateRange();
    void stepWith(Button& button, int direction);
    int directionOfPointer() const;
    void turnPage();

    qreal _content = 0;
    qreal _viewport = 0;
    int _pageDirection = 0;
};

} // namespace ry
