#pragma once

#include "ryComponents/sliders/ThemedSlider.h"

namespace ry {

/// The vertical slider.
class RyVSlider : public ThemedSlider {
public:
    RyVSlider()
        : ThemedSlider(Axis::Vertical, "RyVSliderSkin")
    {
    }
};

} // namespace ry
