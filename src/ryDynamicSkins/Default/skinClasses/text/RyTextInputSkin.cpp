/*
 * Puts the text display straight into the skin, with no scroller around it, and adds a prompt that
 * is centred vertically.
 */
#include "ryDynamicSkins/Default/skinClasses/text/RyTextInputSkin.h"

#include "ryToolkit/text/EditableText.h"
#include "ryToolkit/text/Label.h"

namespace ry {

RyTextInputSkin::RyTextInputSkin()
{
    addTextDisplay(*this);
    _textDisplay->setNeedsSoftKeyboard(false);
    addPrompt();
    _promptDisplay->setStyle(Style::verticalAlign, VerticalAlign::Middle);
}

} // namespace ry
