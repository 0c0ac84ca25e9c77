/*
 * Adds a black rectangle of the skin's current size when a capture begins, and destroys it when
 * the capture ends.
 */
#include "ryDynamicSkins/Default/skinClasses/scrolling/ScrollerSkinBase.h"

#include "ryToolkit/graphics/Rect.h"

namespace ry {

void ScrollerSkinBase::beginCapture()
{
    Skin::beginCapture();
    _cover.reset(add<Rect>(With::includeInLayout(false), With::size(width(), height()), With::fill(Fill{0x000000})));
}

void ScrollerSkinBase::endCapture()
{
    Skin::endCapture();
    _cover.reset();
}

} // namespace ry
