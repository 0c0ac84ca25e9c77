#pragma once

#include "ryDynamicSkins/Default/skinClasses/scrolling/ScrollBarPartSkin.h"

namespace ry {

class RyIconImage;

/// An end button of a scroll bar. It shows the host's `dynamicIcon`, turned by `iconRotation`.
class RyScrollBarButtonSkin : public ScrollBarPartSkin {
public:
    RyScrollBarButtonSkin();

protected:
    void layOut(QSizeF size) override;

private:
    RyIconImage* _buttonIcon;
};

} // namespace ry
