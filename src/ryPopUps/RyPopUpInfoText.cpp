/*
 * Fills the heading and the longer text from the structure; a null structure leaves both as they
 * are.
 */
#include "ryPopUps/RyPopUpInfoText.h"

namespace ry {

RyPopUpInfoText::RyPopUpInfoText()
{
    useSkin(QStringLiteral("RyPopUpInfoTextSkin"));
}

void RyPopUpInfoText::initStructure(const XML& structure)
{
    if (!structure)
        return;
    label->setText(structure.child("label").text());
    text->setText(structure.child("text").text());
}

} // namespace ry
