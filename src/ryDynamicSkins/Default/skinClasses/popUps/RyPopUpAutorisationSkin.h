#pragma once

#include "ryDynamicSkins/Default/skinClasses/popUps/PopUpFrameSkin.h"

namespace ry {

class RyDCInput;

/// A line of explanation, the domain field and an accept button as wide as the box.
class RyPopUpAutorisationSkin : public PopUpFrameSkin {
public:
    RyPopUpAutorisationSkin();

protected:
    void applySizes(const Sizes& sizes) override;

private:
    RyLabel* _urlLabel;
    RyDCInput* _url;
    RyButton* _close;
};

} // namespace ry
