#pragma once

#include "ryToolkit/skins/Skin.h"

namespace ry {

class Button;

/// A line for the track, and on it a round thumb in the slider's `colorDown`.
class SliderSkin : public Skin {
protected:
    explicit SliderSkin(Axis axis);

    void layOut(QSizeF size) override;

private:
    Button* _thumb;
};

} // namespace ry
