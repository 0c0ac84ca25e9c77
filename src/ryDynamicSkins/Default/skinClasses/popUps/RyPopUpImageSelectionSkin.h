#pragma once

#include "ryDynamicSkins/Default/skinClasses/popUps/PopUpFrameSkin.h"
#include "ryPopUps/RyPopUpImageSelection.h"

namespace ry {

class HGroup;

/// Two large buttons side by side, one for each source.
class RyPopUpImageSelectionSkin : public SkinFor<RyPopUpImageSelection, PopUpFrameSkin> {
public:
    RyPopUpImageSelectionSkin();

protected:
    void applySizes(const Sizes& sizes) override;

private:
    HGroup* _buttonGroup;
};

} // namespace ry
