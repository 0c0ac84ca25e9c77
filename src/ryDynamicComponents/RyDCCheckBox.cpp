/*
 * Carries a tick between a toggle button and the bound node. `loadValue` sets the button from the
 * node, and a change of the button goes through `checkBoxChanged` to `saveValue`; `_simpleValue`
 * picks the stored form for both ways. `updateParts` derives what is shown and what can be tapped
 * from the flags and the button.
 */
#include "ryDynamicComponents/RyDCCheckBox.h"

#include "ryCommonLibrary/dataStructures/DSelectionCheck.h"

namespace ry {

RyDCCheckBox::RyDCCheckBox(bool simpleValue)
    : _simpleValue(simpleValue)
{
    useDataStructure<DSelectionCheck>();
    useSkin("RyDCCheckBoxSkin");
    useEnabledState();
}

void RyDCCheckBox::setFullSizeCheck(bool fullSizeCheck)
{
    _fullSizeCheck = fullSizeCheck;
    updateParts();
}

void RyDCCheckBox::setSimpleValue(bool simpleValue)
{
    _simpleValue = simpleValue;
    // A child `value` marks the full form, and a missing `selected` the simple one, so a node
    // already in the wanted form is not rewritten.
    const bool isBound = writeNode<DSelectionCheck>([simpleValue](DSelectionCheck& node) {
        if (simpleValue && node.xml().child("value"))
            node.setSimpleValue(node.value());
        else if (!simpleValue && !node.xml().child("selected"))
            node.setValue(node.xml().text());
    });
    if (isBound && childrenReady())
        loadValue();
}

void RyDCCheckBox::setEditable(bool editable)
{
    ToggleField::setEditable(editable);
    updateParts();
}

void RyDCCheckBox::skinAttached()
{
    itemButton->addEventListener(Event::CHANGE, this, &RyDCCheckBox::checkBoxChanged);
    updateParts();
    ToggleField::skinAttached();
}

void RyDCCheckBox::updateParts()
{
    // The setters may run before the skin has supplied its parts; `skinAttached` catches up.
    if (!itemButton || !clickBodyGroup)
        return;
    itemButton->setShown(editable());
    if (itemValueCheck)
        itemValueCheck->setShown(!editable() && itemButton->isToggled());

    // With its children out of play, a tap anywhere on the row lands on the group, which is then
    // the click body of an editable button.
    clickBodyGroup->setMouseChildren(!_fullSizeCheck);
    if (_fullSizeCheck && editable())
        itemButton->setClickBody(clickBodyGroup);
    else
        itemButton->setClickBody(itemButton);
}

void RyDCCheckBox::checkBoxChanged()
{
    saveValue();
}

void RyDCCheckBox::loadValue()
{
    const auto* node = dataStructure<DSelectionCheck>();
    // Any text other than exactly "true", an empty one included, shows as no tick.
    itemButton->setIsToggled((_simpleValue ? node->simpleValue() : node->selected()) == "true");
    updateParts();
}

void RyDCCheckBox::saveValue()
{
    const QString text = itemButton->isToggled() ? "true" : "false";
    saveNode<DSelectionCheck>([text, simple = _simpleValue](DSelectionCheck& node) {
        simple ? node.setSimpleValue(text) : node.setValue(text);
    });
}

void RyDCCheckBox::destroy()
{
    ToggleField::destroy();
    if (itemButton) {
        itemButton->removeEventListeners(this);
        itemButton->destroy();
    }
    if (itemValueCheck)
        itemValueCheck->destroy();
}

} // namespace ry
