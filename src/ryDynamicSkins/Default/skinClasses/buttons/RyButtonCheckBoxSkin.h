#pragma once

#include "ryDynamicSkins/Default/skinClasses/buttons/ButtonSkinBase.h"

namespace ry {

/// A box whose icon shows only while the button is toggled. It is a tick unless the host names another.
class RyButtonCheckBoxSkin : public ButtonSkinBase {
public:
    RyButtonCheckBoxSkin();

protected:
    void stateChanged() override;
    void styleChanged(const StyleChange& change) override;
};

} // namespace ry
