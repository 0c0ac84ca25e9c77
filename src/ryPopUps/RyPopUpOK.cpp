/*
 * Fills in the texts and hides a cancel button, if the skin has one, for `okOnly`; a null
 * structure changes nothing.
 */
#include "ryPopUps/RyPopUpOK.h"

namespace ry {

RyPopUpOK::RyPopUpOK()
{
    useSkin(QStringLiteral("RyPopUpOKSkin"));
}

void RyPopUpOK::initStructure(const XML& structure)
{
    if (!structure)
        return;
    label->setText(structure.child("label").text());
    message->setText(structure.child("message").text());
    if (buttonCancel)
        buttonCancel->setShown(!structure.child("okOnly").isTrue());
}

} // namespace ry
