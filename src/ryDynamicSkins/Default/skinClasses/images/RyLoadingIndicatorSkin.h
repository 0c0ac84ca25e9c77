#pragma once

#include "ryComponents/indicators/RyLoadingIndicator.h"

namespace ry {

class Rect;
class Spacer;
class VGroup;

/// A spinning icon in the middle of a tinted overlay, with the text and the progress bar below it. It asks for frames
/// only while it is in view, and tints only while something lies below it.
class RyLoadingIndicatorSkin : public SkinFor<RyLoadingIndicator> {
public:
    RyLoadingIndicatorSkin();

protected:
    void layOut(QSizeF size) override;

private:
    void showOverlay();
    void showProgress();
    void spin();
    void balanceIcon();
    void placePlate();

    Rect* _overlay;
    DisplayObject* _plate;
    VGroup* _mainGroup;
    Spacer* _spacer;
    RyIconImage* _icon;
    RyLabel* _label;
    Group* _barGroup;
    Rect* _barBorder;
    Rect* _bar;
    int _counter = 0; ///< Frames since the last step.
};

} // namespace ry
