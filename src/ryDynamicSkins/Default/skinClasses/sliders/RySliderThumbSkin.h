#pragma once

#include "ryToolkit/skins/Skin.h"

namespace ry {

class Rect;

/// A slider's thumb: a rounded box in the host's `color`.
class RySliderThumbSkin : public Skin {
public:
    RySliderThumbSkin();

protected:
    void layOut(QSizeF size) override;

private:
    Rect* _fill;
};

} // namespace ry
