#pragma once

#include "ryToolkit/skins/Skin.h"

namespace ry {

class Rect;
class RyIconImage;

/// A scroll bar's thumb, with the host's `dynamicIcon` if it has one. With touch, where it only shows the position, it
/// is a slim line at the outer edge.
class ScrollBarThumbSkin : public Skin {
protected:
    explicit ScrollBarThumbSkin(Axis axis);

    void layOut(QSizeF size) override;

private:
    Axis _axis;
    Rect* _fill;
    RyIconImage* _icon;
};

} // namespace ry
