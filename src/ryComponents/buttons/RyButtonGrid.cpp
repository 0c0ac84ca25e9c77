/*
 * Builds a toggle button for each label and keeps the chosen label as the value. A button's
 * `change` leads to `choose`, which sets all the buttons, stores the label and then dispatches the
 * grid's own `change`, so listeners already read the new value.
 */
#include "ryComponents/buttons/RyButtonGrid.h"

#include "ryComponents/buttons/ChoiceButton.h"
#include "ryComponents/buttons/RyButton.h"

namespace ry {

RyButtonGrid::RyButtonGrid()
{
    choiceButton::usePlainSkin(*this);
}

void RyButtonGrid::initFromString(const QString& labels)
{
    for (RyButton* button : buttons()) {
        button->removeEventListeners(this);
        button->destroy();
        button->discard();
    }

    // Empty pieces count too: "a,b," makes three buttons, the last without a label, and an empty
    // string makes one.
    for (const QString& label : labels.split(u',')) {
        RyButton* button = adopt(choiceButton::make(*this, label));
        button->addEventListener(Event::CHANGE, this, [this, button] { choose(*button); });
        applyTheme(*button);
    }
}

void RyButtonGrid::setValue(const QString& label)
{
    // The label may be the present value itself.
    QString found;
    for (RyButton* button : buttons()) {
        button->setIsToggled(button->label() == label);
        if (button->isToggled())
            found = label;
    }
    _value = found;
}

std::vector<RyButton*> RyButtonGrid::buttons() const
{
    std::vector<RyButton*> found;
    for (DisplayObject* element : elements()) {
        if (auto* button = dynamic_cast<RyButton*>(element))
            found.push_back(button);
    }
    return found;
}

void RyButtonGrid::choose(const RyButton& chosen)
{
    // A second tap has just flipped the chosen button off, and this turns it on again. Setting the
    // buttons from here dispatches no `change`, so `choose` is not entered again.
    for (RyButton* button : buttons())
        button->setIsToggled(button == &chosen);
    _value = chosen.label();
    dispatchEvent(Event::CHANGE);
}

} // namespace ry
