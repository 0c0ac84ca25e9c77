#pragma once

#include "ryToolkit/controls/Button.h"

namespace ry {

class MouseEvent;

/// A value between a minimum and a maximum, shown as the place of a thumb on a track. Dispatches `change` when the user
/// changes the value, and not when code does.
///
/// A skin lays out the track and keeps the thumb beside it in the same group; the range places the thumb.
class Range : public Skinnable {
public:
    SkinPart<Button> track{this, "track"};
    SkinPart<Button> thumb{this, "thumb"};

    Axis axis() const { return _axis; }

    /// A bound that is set beyond the other takes the other along.
    qreal minimum() const { return _bounds.first; }
    qreal maximum() const { return _bounds.last; }
    void setMinimum(qreal minimum) { setRange(minimum, std::max(minimum, maximum())); }
    void setMaximum(qreal maximum) { setRange(std::min(minimum(), maximum), maximum); }
    void setRange(qreal minimum, qreal maximum);

    /// Always within the bounds and on a snap point, so set those first. What is not a number is ignored.
    qreal value() const { return _value; }
    void setValue(qreal value);

    /// What an arrow button or an arrow key adds or takes; 1 at first.
    qreal stepSize() const { return _stepSize; }
    void setStepSize(qreal size) { _stepSize = size; }

    /// Limits the value to the maximum and to the minimum plus multiples of the interval. 0 allows every value.
    qreal snapInterval() const { return _snapInterval; }
    void setSnapInterval(qreal interval);

protected:
    /// The values at the two ends of something.
    struct Span {
        qreal first = 0;
        qreal last = 0;
    };

    explicit Range(Axis axis);

    /// The values that the thumb stands for at the top or left end of the track, and at the other.
    virtual Span travel() const { return _bounds; }
    virtual qreal thumbLength(qreal trackLength) const;
    virtual void placeThumb();

    /// Moves within the travel and dispatches `change` if that is another value.
    void changeValue(qreal value);

    /// Where the pointer is, measured on the axis from the start of the thumb.
    qreal pointerOnThumb(const MouseEvent& event) const;
    /// Says which point of the thumb follows the pointer from now on.
    void gripThumbAt(qreal offset) { _grip = offset; }
    void dragThumb(MouseEvent& event);

    State skinState() const override;
    void partAdded(const Part& part) override;
    void skinAttached() override;

private:
    qreal nearestValidValue(qreal value) const;
    qreal thumbRoom() const;

    Axis _axis;
    Span _bounds{0, 100};
    qreal _value = 0;
    qreal _stepSize = 1;
    qreal _snapInterval = 0;
    qreal _grip = 0;
};

} // namespace ry
