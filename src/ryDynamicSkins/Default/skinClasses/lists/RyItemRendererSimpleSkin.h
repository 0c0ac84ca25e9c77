#pragma once

#include "ryToolkit/skins/Skin.h"

namespace ry {

class Rect;
class RyLabel;

/// One line of text on the colour of the state. A state without a colour, or with black, keeps the colour that there
/// was.
class RyItemRendererSimpleSkin : public Skin {
public:
    RyItemRendererSimpleSkin();

protected:
    void stateChanged() override;
    void styleChanged(const StyleChange& change) override;

private:
    Rect* _background;
    RyLabel* _label;
};

} // namespace ry
