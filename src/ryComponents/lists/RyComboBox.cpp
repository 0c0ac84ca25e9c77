/*
 * Adds a free text, theming and translation to the combo box. A text from `presetCustomName`
 * blocks `updateLabelDisplay` until `setSelectedIndex` lifts the block. When the skin changes,
 * `partRemoved` saves the text input's content and `partAdded` gives it to the next one.
 */
#include "ryComponents/lists/RyComboBox.h"

#include "ryToolkit/events/KeyboardEvent.h"

namespace ry {

RyComboBox::RyComboBox()
{
    useSkin("RyComboBoxSkin");
    _translator.setOn(true);
    addEventListener(OPEN, this, &RyComboBox::prepareDropDown);
}

QString RyComboBox::customName() const
{
    return textInput ? textInput->text() : QString();
}

void RyComboBox::setCustomName(const QString& text)
{
    if (textInput)
        textInput->setText(text);
}

void RyComboBox::presetCustomName(const QString& text)
{
    _isPreset = true;
    setCustomName(text);
}

void RyComboBox::setSelectedIndex(int index)
{
    // Cleared before the base call, so that a label update made during the selection is not held
    // back.
    _isPreset = false;
    Themed::setSelectedIndex(index);
}

void RyComboBox::updateLabelDisplay()
{
    if (!_isPreset && textInput && textInput->styleOr(Style::translation))
        Themed::updateLabelDisplay();
}

QString RyComboBox::shownLabel(const QJsonValue& item) const
{
    return _translator.display(itemToLabel(item), false, false);
}

void RyComboBox::partAdded(const Part& part)
{
    Themed::partAdded(part);
    // With the first skin nothing has been saved yet, and the text input keeps the text and
    // `translation` that the skin gave it.
    if (!part.is(textInput) || !_lastInput)
        return;
    textInput->setStyle(Style::translation, _lastInput->translates);
    textInput->setText(_lastInput->text);
}

void RyComboBox::partRemoved(const Part& part)
{
    // Read before the base call, while `textInput` still refers to the old part.
    if (part.is(textInput))
        _lastInput = {textInput->text(), textInput->styleOr(Style::translation)};
    Themed::partRemoved(part);
}

void RyComboBox::refreshSkin(IDynamicSkinManager& manager)
{
    // A closed drop-down hangs outside the tree, where the refresh finds it without the keys that it would inherit.
    _dropDownNeedsTheme = !isDropDownOpen();
    Themed::refreshSkin(manager);
}

void RyComboBox::prepareDropDown()
{
    // The flag is cleared only when there is a drop-down to theme. Otherwise it stays set for a
    // later opening, and after that the theme is not applied again until the next refresh.
    if (dropDown && std::exchange(_dropDownNeedsTheme, false))
        applyTheme(*dropDown);
    if (dataGroup)
        dataGroup->setVerticalScrollPosition(0);
}

void RyComboBox::destroy()
{
    closeDropDown();
    removeEventListeners(OPEN, this);
    removeEventListeners(KeyboardEvent::KEY_DOWN, this);
    _translator.release();
    for (UIComponent* part : std::initializer_list<UIComponent*>{textInput, openButton, scroller, dataGroup}) {
        if (part)
            part->destroy();
    }
    // The skin goes last because the loop above still needs its parts.
    detachSkin();
}

} // namespace ry
