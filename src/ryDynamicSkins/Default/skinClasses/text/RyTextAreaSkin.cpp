/*
 * Assembles a scrolling text and a prompt from inherited helpers. Each part is adjusted only after
 * the call that adds it.
 */
#include "ryDynamicSkins/Default/skinClasses/text/RyTextAreaSkin.h"

#include "ryToolkit/text/EditableText.h"
#include "ryToolkit/text/Label.h"

namespace ry {

RyTextAreaSkin::RyTextAreaSkin()
{
    addScroller();
    _textDisplay->setNeedsSoftKeyboard(false);
    addPrompt();
    _promptDisplay->setStyle(Style::maxDisplayedLines, 0);
}

} // namespace ry
