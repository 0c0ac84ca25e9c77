#pragma once

#include "ryDynamicSkins/Default/skinClasses/popUps/KeysPopUpSkin.h"

namespace ry {

class RyTextArea;

/// Five lines with 10, 12, 11, 10 and 3 character keys. Enter stands beside the multi-line input, and comes and goes
/// with it.
class RyPopUpKeyboardSkin : public KeysPopUpSkin {
public:
    RyPopUpKeyboardSkin();

protected:
    void applySizes(const Sizes& sizes) override;

private:
    void addInputs();
    void addKeyLines();

    RyTextArea* _inputMultiline = nullptr;
    RyButton* _up = nullptr;
    RyButton* _down = nullptr;
    RyButton* _enter = nullptr;
    RyButton* _space = nullptr;
};

} // namespace ry
