/*
 * Offers two icon buttons in a row, whose taps go straight to local() and camera() of the host
 * component.
 */
#include "ryDynamicSkins/Default/skinClasses/popUps/RyPopUpImageSelectionSkin.h"

#include "ryToolkit/layout/HGroup.h"

namespace ry {

RyPopUpImageSelectionSkin::RyPopUpImageSelectionSkin()
    : SkinFor(Options{.titleButton = true})
    , _buttonGroup(body()->add<HGroup>("buttonGroup"))
{
    _buttonGroup->add<RyButton>("buttonLocal", Style::dynamicIcon("PopUp_ImageSelection_Folder"),
                                With::listener(MouseEvent::CLICK, this, [this] { hostComponent()->local(); }));
    _buttonGroup->add<RyButton>("buttonCamera", Style::dynamicIcon("PopUp_ImageSelection_Camera"),
                                With::listener(MouseEvent::CLICK, this, [this] { hostComponent()->camera(); }));
}

void RyPopUpImageSelectionSkin::applySizes(const Sizes& sizes)
{
    _buttonGroup->setPadding(sizes.margin());
    _buttonGroup->setGap(sizes.margin());
    // The loop sizes whatever the group holds, so a further element would become a square too. At
    // a font size of 20 the side is 4 * 20 = 80.
    for (DisplayObject* button : _buttonGroup->elements())
        button->setSize(sizes.times(4), sizes.times(4));
}

} // namespace ry
