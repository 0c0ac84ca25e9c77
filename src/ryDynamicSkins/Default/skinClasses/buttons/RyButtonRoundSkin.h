#pragma once

#include "ryDynamicSkins/Default/skinClasses/buttons/ButtonSkinBase.h"

namespace ry {

/// A circle in the middle of the button, a little smaller than the icon view.
class RyButtonRoundSkin : public ButtonSkinBase {
public:
    RyButtonRoundSkin();

protected:
    void layOut(QSizeF size) override;

private:
    Shape* _circle;
};

} // namespace ry
