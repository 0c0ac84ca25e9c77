#pragma once

#include "ryDynamicSkins/Default/skinClasses/popUps/MessageSkin.h"

namespace ry {

/// The list of errors over a wide dismiss button and a square one for the retry.
class RyPopUpErrorSkin : public MessageSkin {
public:
    RyPopUpErrorSkin();

protected:
    void applySizes(const Sizes& sizes) override;
};

} // namespace ry
