#include "ryDynamicSkins/Default/skinClasses/popUps/RyPopUpAutorisationSkin.h"

#include "ryComponents/buttons/RyButton.h"
#include "ryDynamicComponents/RyDCInput.h"

namespace ry {

RyPopUpAutorisationSkin::RyPopUpAutorisationSkin()
    : PopUpFrameSkin({})
    , _urlLabel(
          body()->add<RyLabel>("urlLabel", With::fullWidth, Style::translation(true), With::text("SERVER_DOMAIN")))
    , _url(body()->add<RyDCInput>("url", With::fullWidth, Style::dynamicIcon("Input_Keyboard")))
    , _close(addButtonClose(addFooter()))
{
    label()->setText("CONNECT_TO_SERVER");
    // As a prompt, the field's label takes no room and still gives the keyboard its title.
    _url->setStyle(Style::translation, true);
    _url->setLabel("SERVER_DOMAIN");
    _url->setPrompt(true);
    _close->setPercentWidth(100);
}

void RyPopUpAutorisationSkin::applySizes(const Sizes& sizes)
{
    constexpr qreal gapBelowLabel = 5;
    const qreal margin = sizes.margin();
    innerGroup()->setWidth(sizes.times(20));
    _urlLabel->setPadding(margin, margin, margin, gapBelowLabel);
    _url->setPadding(margin, 0, margin, margin);
    _close->setHeight(sizes.button());
}

} // namespace ry
