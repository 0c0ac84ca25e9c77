#include "ryDynamicSkins/Default/skinClasses/popUps/RyPopUpAutorisationSkin.h"

#include "ryComponents/buttons/RyButton.h"
#include "ryDynamicComponents/RyDCInput.h"

namespace ry {

RyPopUpAutorisationSkin::RyPopUpAutorisationSkin()
    : PopUpFrameSkin({})
    , _urlLabel(
          body()->add<RyLabel>("urlLabel", With::fullWidth, Style::translation(true), With::text("SERVER_DOMAIN")))
    , _url(body()->add<RyDCInput>("url", With::fullWidth, Style::dynamicIcon("Input_Keyboard")))
    , _close(addButtonClose(*body()))
{
    label()->setText("CONNECT_TO_SERVER");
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
