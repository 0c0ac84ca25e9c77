#pragma once

#include "ryDynamicSkins/Default/skinClasses/popUps/KeysPopUpSkin.h"

namespace ry {

/// The digits in three lines of three and a fourth with the last digit, beside a column of the other keys.
class RyPopUpNumpadSkin : public KeysPopUpSkin {
public:
    RyPopUpNumpadSkin();

protected:
    void applySizes(const Sizes& sizes) override;
    void layOut(QSizeF size) override;

private:
    VGroup* _column;
};

} // namespace ry
