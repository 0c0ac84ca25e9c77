#pragma once

#include "ryDynamicSkins/Default/skinClasses/fields/SplitRowSkin.h"

namespace ry {

class RyTextArea;

/// The multi-line field with its label at the left, as the built-in theme shows it.
class RyDCInputAreaSkin2 : public SplitRowSkin {
public:
    RyDCInputAreaSkin2();

protected:
    void stateChanged() override;

private:
    RyTextArea* _input;
};

} // namespace ry
