#pragma once

#include "ryComponents/scrolling/RyScroller.h"
#include "ryDynamicSkins/Default/skinClasses/scrolling/ScrollerSkinBase.h"

namespace ry {

/// The scroller for touch: the two bars, and at each edge an arrow that says that there is more beyond it. The arrows
/// lie over the content, as thin as they can be and right on its edges, so that they cover no text.
class RyScrollerSkinTouch : public SkinFor<RyScroller, ScrollerSkinBase> {
public:
    RyScrollerSkinTouch();

protected:
    void layOut(QSizeF size) override;

private:
    RyIconImage* _topMarker;
    RyIconImage* _bottomMarker;
    RyIconImage* _leftMarker;
    RyIconImage* _rightMarker;
    ScrollBar* _verticalBar;
    ScrollBar* _horizontalBar;
};

} // namespace ry
