#pragma once

#include "ryToolkit/controls/Range.h"

namespace ry {

class DataRenderer;

/// Lets the user choose a value by dragging the thumb, pressing the track or with the arrow keys. The maximum lies at
/// the right or at the top. At first it offers the whole numbers from 0 to 10.
class Slider : public Range {
public:
    /// Floats beside the thumb while that is held. Its data is the value as text.
    SkinFactory<DataRenderer> dataTip{this, "dataTip"};

protected:
    explicit Slider(Axis axis);

    Span travel() const override;
    void placeThumb() override;
    void partAdded(const Part& part) override;
    bool handleKey(QKeyEvent& event) override;

private:
    void jumpToPointer(MouseEvent& event);
    void showTip();
    void placeTip();
    void hideTip();

    Weak<DisplayObject> _tip;
};

} // namespace ry
