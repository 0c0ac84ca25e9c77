#pragma once

#include "ryComponents/sliders/ThemedSlider.h"

namespace ry {

/// The horizontal slider.
class RyHSlider : public ThemedSlider {
public:
    RyHSlider()
        : ThemedSlider(Axis::Horizontal, "RyHSliderSkin")
    {
    }
};

} // namespace ry
