#pragma once

#include "ryDynamicSkins/Default/skinClasses/sliders/SliderSkin.h"
#include "ryDynamicSkins/Default/skinClasses/sliders/SliderTip.h"

namespace ry {

/// The data tip of a horizontal slider.
class RyHSliderSkinInnerClass0 : public SliderTip {};

/// The look of a horizontal slider.
class RyHSliderSkin : public SliderSkin {
public:
    RyHSliderSkin()
        : SliderSkin(Axis::Horizontal)
    {
        addFactory<RyHSliderSkinInnerClass0>("dataTip");
    }
};

} // namespace ry
