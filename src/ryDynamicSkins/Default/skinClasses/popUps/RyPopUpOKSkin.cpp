/*
 * Works on two parts obtained from the base skin: the message is set to be translated, and the
 * close button to a width of 100 percent.
 */
#include "ryDynamicSkins/Default/skinClasses/popUps/RyPopUpOKSkin.h"

#include "ryComponents/buttons/RyButton.h"
#include "ryComponents/text/RyLabel.h"

namespace ry {

RyPopUpOKSkin::RyPopUpOKSkin()
{
    message()->setStyle(Style::translation, true);
    buttonClose()->setPercentWidth(100);
}

} // namespace ry
