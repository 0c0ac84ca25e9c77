/*
 * Adds masking and translation of the value to the common text field. The setters store a flag and
 * announce it through `propertiesChanged`; `updateParts` hands both flags to the parts, while
 * `textToShow` and `popUpOptions` read the masking flag when they are asked.
 */
#include "ryDynamicComponents/RyDCInput.h"

#include "ryComponents/text/RyLabel.h"

namespace ry {

namespace {

constexpr QChar maskCharacter = u'\u2022';

} // namespace

RyDCInput::RyDCInput(bool skipDefaults)
{
    if (!skipDefaults)
        useSkin("RyDCInputSkin");
}

void RyDCInput::setDisplayAsPassword(bool masked)
{
    _displayAsPassword = masked;
    propertiesChanged();
}

void RyDCInput::setValueTranslation(bool translates)
{
    _valueTranslation = translates;
    propertiesChanged();
    // Before the children and the data structure are there, no shown value needs replacing.
    if (childrenReady() && dataStructure()) {
        // The input ignores the text that it shows already.
        itemInput->setText({});
        loadValue();
    }
}

void RyDCInput::build(const XML& structure)
{
    readShiftMode(structure);
}

TextField* RyDCInput::input() const
{
    return itemInput;
}

std::vector<XML> RyDCInput::popUpOptions() const
{
    return {flagElement("displayAsPassword", _displayAsPassword), XML("shiftMode", styleOr(Style::shiftMode))};
}

QString RyDCInput::textToShow() const
{
    // One bullet stands for each UTF-16 unit, so "abc" gives three.
    if (_displayAsPassword)
        return QString(itemInput->text().size(), maskCharacter);
    // The label translates for itself, and so follows the language as the input does.
    return itemInput->rootText();
}

void RyDCInput::updateParts()
{
    itemInput->setDisplayAsPassword(_displayAsPassword);
    itemInput->setStyle(Style::translation, _valueTranslation);
    if (itemValue)
        itemValue->setStyle(Style::translation, _valueTranslation);
    TextEntryField::updateParts();
}

} // namespace ry
