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
    if (_preset)
        _preset = text;
    if (textInput)
        textInput->setText(text);
}

void RyComboBox::presetCustomName(const QString& text)
{
    _preset = text;
    setCustomName(text);
}

void RyComboBox::setSelectedIndex(int index)
{
    _preset.reset();
    Themed::setSelectedIndex(index);
}

void RyComboBox::updateLabelDisplay()
{
    if (!_preset && textInput && textInput->styleOr(Style::translation))
        Themed::updateLabelDisplay();
}

QString RyComboBox::shownLabel(const QJsonValue& item) const
{
    return _translator.display(itemToLabel(item), false, false);
}

void RyComboBox::partAdded(const Part& part)
{
    Themed::partAdded(part);
    if (part.is(textInput) && _preset)
        textInput->setText(*_preset);
}

void RyComboBox::refreshSkin(IDynamicSkinManager& manager)
{
    // A closed drop-down hangs outside the tree, where the refresh finds it without the keys that it would inherit.
    _dropDownNeedsTheme = !isDropDownOpen();
    Themed::refreshSkin(manager);
}

void RyComboBox::prepareDropDown()
{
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
    detachSkin();
}

} // namespace ry
