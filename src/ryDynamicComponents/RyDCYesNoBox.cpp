/*
 * Turns two toggle buttons into a single answer with three possible texts. A tap goes through
 * `answer`, which sets both buttons and the value label and then saves; loading shows the node's
 * text the same way but saves nothing. The buttons themselves hold the answer, and `shownAnswer`
 * reads it back from them.
 */
#include "ryDynamicComponents/RyDCYesNoBox.h"

#include "ryCommonLibrary/dataStructures/DSelectionYesNo.h"
#include "ryComponents/text/RyLabel.h"

namespace ry {

namespace {

constexpr QLatin1String yes("true");
constexpr QLatin1String no("false");
constexpr QLatin1String unanswered("null");

} // namespace

RyDCYesNoBox::RyDCYesNoBox()
{
    useDataStructure<DSelectionYesNo>();
    useSkin("RyDCYesNoBoxSkin");
}

void RyDCYesNoBox::setEditable(bool editable)
{
    ToggleField::setEditable(editable);
    for (RyButton* button : {yesButton.get(), noButton.get()}) {
        if (button)
            button->setVisible(editable);
    }
}

void RyDCYesNoBox::partAdded(const Part& part)
{
    ToggleField::partAdded(part);
    if (part.is(yesButton) || part.is(noButton)) {
        // A button may be added after `setEditable` has run, so it takes over the current setting
        // here.
        part.element()->setVisible(editable());
        part.element()->addEventListener(Event::CHANGE, this, &RyDCYesNoBox::answer);
    }
}

void RyDCYesNoBox::answer(const Event& tap)
{
    // What counts is which button was tapped, not its new toggle state. A second tap on Yes, which
    // would switch it off, therefore switches it on again.
    showAnswer(tap.target() == yesButton.get() ? yes : no);
    saveValue();
}

void RyDCYesNoBox::showAnswer(const QString& answer)
{
    yesButton->setIsToggled(answer == yes);
    noButton->setIsToggled(answer == no);
    if (itemValue)
        itemValue->setText(answer == unanswered ? "" : answer == yes ? "YES" : "NO");
}

QString RyDCYesNoBox::shownAnswer() const
{
    // Without the parts there is nothing to read, so the field counts as unanswered and `hasValue`
    // is false.
    if (!childrenReady())
        return unanswered;
    return yesButton->isToggled() ? yes : noButton->isToggled() ? no : unanswered;
}

void RyDCYesNoBox::loadValue()
{
    showAnswer(dataStructure()->value());
}

void RyDCYesNoBox::saveValue()
{
    saveNode<DSelectionYesNo>([answer = shownAnswer()](DSelectionYesNo& node) { node.setValue(answer); });
}

bool RyDCYesNoBox::hasValue() const
{
    return shownAnswer() != unanswered;
}

void RyDCYesNoBox::destroy()
{
    ToggleField::destroy();
    for (RyButton* button : {yesButton.get(), noButton.get()}) {
        if (button) {
            button->removeEventListeners(this);
            button->destroy();
        }
    }
}

} // namespace ry
