/*
 * Adds two toggle buttons and a right-aligned value text to the body of a toggle row, which asks
 * for their placement on layout and fits the label into the rest.
 */
#include "ryDynamicSkins/Default/skinClasses/fields/RyDCYesNoBoxSkin.h"

#include "ryComponents/buttons/RyButton.h"
#include "ryComponents/text/RyLabel.h"

namespace ry {

namespace {

constexpr qreal buttonGap = 1;

} // namespace

RyDCYesNoBoxSkin::RyDCYesNoBoxSkin()
    : _value(addValue(body()))
    , _yes(addButton("yesButton", "YES"))
    , _no(addButton("noButton", "NO"))
{
    configure(*_value, Style::translation(true), Style::textAlign(TextAlign::Right));
}

RyButton* RyDCYesNoBoxSkin::addButton(const QString& id, const QString& caption)
{
    // An icon that a container names is meant for the action buttons of its text fields.
    auto* button = body().add<RyButton>(id, Style::translation(true), Style::dynamicIcon({}), Style::source({}),
                                        With::label(caption));
    button->setToggle(true);
    return button;
}

qreal RyDCYesNoBoxSkin::placeButtons()
{
    // With a button height of 30, each button is 61 wide. The yes button then stands 62 before the
    // right padding, and the row gives up 123 in all.
    const qreal width = 2 * buttonHeight() + 1;
    // The value shares its place with the no button.
    placeAtEnd(*_value, width);
    placeAtEnd(*_no, width);
    placeAtEnd(*_yes, width, width + buttonGap);
    return 2 * width + buttonGap;
}

} // namespace ry
