/*
 * Gives a container its default button skin and builds toggle buttons that take their skin from
 * the container's styles.
 */
#include "ryComponents/buttons/ChoiceButton.h"

#include "ryComponents/buttons/RyButton.h"

namespace ry::choiceButton {

void usePlainSkin(UIComponent& container)
{
    const QString name = QStringLiteral("RyButtonSkin");
    container.setStyle(Style::dynamicButtonSkin, name);
    container.setStyle(Style::defaultButtonSkin, Skin::builtIn(name));
}

std::unique_ptr<RyButton> make(const UIComponent& container, const QString& label)
{
    auto button = std::make_unique<RyButton>();
    button->setPercentWidth(100);
    button->setToggle(true);
    // What the container calls its button skin becomes the button's own skin, hence the different
    // style names on the two sides.
    button->copyStyle(Style::dynamicSkin, container, Style::dynamicButtonSkin);
    button->copyStyle(Style::defaultSkin, container, Style::defaultButtonSkin);
    button->setLabel(label);
    return button;
}

} // namespace ry::choiceButton
