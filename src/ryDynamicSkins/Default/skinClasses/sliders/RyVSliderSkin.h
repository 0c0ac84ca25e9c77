#pragma once

#include "ryDynamicSkins/Default/skinClasses/sliders/SliderSkin.h"
#include "ryDynamicSkins/Default/skinClasses/sliders/SliderTip.h"

namespace ry {

/// The data tip of a vertical slider.
class RyVSliderSkinInnerClass0 : public SliderTip {};

/// The look of a vertical slider.
class RyVSliderSkin : public SliderSkin {
public:
    RyVSliderSkin()
        : SliderSkin(Axis::Vertical)
    {
        addFactory<RyVSliderSkinInnerClass0>("dataTip");
    }
};

} // namespace ry
