#pragma once

#include "ryDynamicSkins/Default/skinClasses/popUps/PopUpFrameSkin.h"

namespace ry {

/// Read-only form rows over the call button.
class RyPopUpInfoListSkin : public PopUpFrameSkin {
public:
    RyPopUpInfoListSkin();

protected:
    void applySizes(const Sizes& sizes) override;
    void layOut(QSizeF size) override;

private:
    VGroup* _listGroup;
    RyButton* _buttonCall;
};

} // namespace ry
