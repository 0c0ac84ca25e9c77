#include "ryDynamicSkins/Default/skinClasses/popUps/RyPopUpAutorisationSkin.h"

#include "ryComponents/buttons/RyButton.h"
#include "ryDynamicComponents/RyDCInput.h"

namespace ry {

RyPopUpAutorisationSkin::RyPopUpAutorisationSkin()
    : PopUpFrameSkin({})
    , _url(body()->add<RyDCInput>("url", With::fullWidth, Style::dynamicIcon("Input_Keyboard")))
    , _close(addButtonClose(addFooter()))
{
    label()->setText("CONNECT_TO_SERVER");
    // As a prompt, the field's label takes no room and still gives the keyboard its title. A line above the field
    // would only say the same again.
    _url->setStyle(Style::translation, true);
    _url->setLabel("SERVER_DOMAIN");
    _url->setPrompt(true);
    _close->setPercentWidth(100);
}

void RyPopUpAutorisationSkin::applySizes(const Sizes& sizes)
{
    const qreal margin = sizes.margin();
    innerGroup()->setWidth(sizes.times(20));
    _url->setPadding(margin);
    _close->setHeight(sizes.button());
}

} // namespace ry
