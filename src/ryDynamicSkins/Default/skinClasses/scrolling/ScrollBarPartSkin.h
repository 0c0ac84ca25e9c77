#pragma once

#include "ryToolkit/skins/Skin.h"

namespace ry {

class Rect;

/// A bordered box in the host's down colours while it is pressed and in its up colours otherwise.
class ScrollBarPartSkin : public Skin {
protected:
    ScrollBarPartSkin();

    void layOut(QSizeF size) override;

private:
    Rect* _bg;
};

} // namespace ry
