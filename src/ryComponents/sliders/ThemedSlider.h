#pragma once

#include "ryComponents/theming/Themed.h"
#include "ryToolkit/controls/Slider.h"

namespace ry {

/// A slider that hands the theme's button colours to its skin as `colorUp` and `colorDown`.
class ThemedSlider : public Themed<Slider> {
protected:
    ThemedSlider(Axis axis, const QString& skinName);
};

} // namespace ry
