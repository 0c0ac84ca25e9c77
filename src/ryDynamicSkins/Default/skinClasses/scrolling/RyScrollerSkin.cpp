/*
 * Gives the scroller its two bars under fixed ids, and neither sizes nor places them here.
 */
#include "ryDynamicSkins/Default/skinClasses/scrolling/RyScrollerSkin.h"

#include "ryComponents/scrolling/RyHScrollBar.h"
#include "ryComponents/scrolling/RyVScrollBar.h"

namespace ry {

RyScrollerSkin::RyScrollerSkin()
{
    add<RyVScrollBar>("verticalScrollBar");
    add<RyHScrollBar>("horizontalScrollBar");
}

} // namespace ry
