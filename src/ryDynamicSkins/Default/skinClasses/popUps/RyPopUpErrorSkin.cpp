/*
 * Adapts the message dialog to errors, with a fixed title key and a refresh icon on the close
 * button.
 */
#include "ryDynamicSkins/Default/skinClasses/popUps/RyPopUpErrorSkin.h"

#include "ryComponents/buttons/RyButton.h"
#include "ryComponents/text/RyLabel.h"

namespace ry {

RyPopUpErrorSkin::RyPopUpErrorSkin()
{
    label()->setText(QStringLiteral("ERROR_TITLE"));
    buttonClose()->setStyle(Style::dynamicIcon, "UI_Refresh");
}

void RyPopUpErrorSkin::applySizes(const Sizes& sizes)
{
    MessageSkin::applySizes(sizes);
    // This follows the base call, so that it overrides any width set there.
    buttonClose()->setWidth(sizes.button());
}

} // namespace ry
