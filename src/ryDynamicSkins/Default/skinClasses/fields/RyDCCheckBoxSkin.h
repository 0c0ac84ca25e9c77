#pragma once

#include "ryDynamicSkins/Default/skinClasses/fields/ToggleRowSkin.h"

namespace ry {

class RyButton;
class RyIconImage;

/// A square box at the end of the row, or a bare tick in its place.
class RyDCCheckBoxSkin : public ToggleRowSkin {
public:
    RyDCCheckBoxSkin();

protected:
    qreal placeButtons() override;
    void stateChanged() override;

private:
    RyButton* _button;
    RyIconImage* _check;
};

} // namespace ry
