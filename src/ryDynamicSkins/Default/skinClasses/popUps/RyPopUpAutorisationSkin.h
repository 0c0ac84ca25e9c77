#pragma once

#include "ryDynamicSkins/Default/skinClasses/popUps/PopUpFrameSkin.h"

namespace ry {

class RyDCInput;

/// The domain field, which names itself by its prompt, and an accept button as wide as the box.
class RyPopUpAutorisationSkin : public PopUpFrameSkin {
public:
    RyPopUpAutorisationSkin();

protected:
    void applySizes(const Sizes& sizes) override;

private:
    RyDCInput* _url;
    RyButton* _close;
};

} // namespace ry
