/*
 * Stacks a combo box, a loading indicator and a refresh button in the one editor box of a split
 * row, and lets the state decide which of them show. The width that the combo's text needs goes to
 * the base class, which weighs it against the label. A layout pass also binds a listener to the
 * combo's current text input, so a changed property there leads to the next pass.
 */
#include "ryDynamicSkins/Default/skinClasses/fields/RyDCComboBoxSkin.h"

#include "ryComponents/buttons/RyButton.h"
#include "ryComponents/indicators/RyLoadingIndicator.h"
#include "ryComponents/lists/RyComboBox.h"
#include "ryToolkit/events/PropertyChangeEvent.h"
#include "ryToolkit/text/TextInput.h"

namespace ry {

namespace {

constexpr qreal editIconScale = 0.6;

} // namespace

RyDCComboBoxSkin::RyDCComboBoxSkin()
    : SplitRowSkin(State::normal)
    , _combo(addEditor<Group>("uglyComboBox")->add<RyComboBox>("itemCombo", With::edges(0)))
    // A long press on the icon must reach the text under it.
    , _editIcon(add<RyIconImage>("itemEditIcon", With::mouseEnabled(false), With::mouseChildren(false),
                                 Style::dynamicIcon("Input_Keyboard"), Style::iconScale(editIconScale)))
    , _loading(addEditor<RyLoadingIndicator>("itemLoading", With::shown(false)))
    , _refreshButton(
          addEditor<RyButton>("itemRefreshButton", With::shown(false), Style::dynamicIcon("ComboBox_Refresh")))
{
}

qreal RyDCComboBoxSkin::editorNeed() const
{
    // A destroyed field has discarded its combo, and its row may still be laid out once more.
    const DisplayObject* box = _combo->parentElement();
    // A need of 0 makes no claim on the label's half.
    if (!box || !_combo->textInput || !box->visible() || !box->includeInLayout())
        return 0;
    // The open button is a square at the end.
    return widthToShowText(*_combo->textInput) + box->height();
}

void RyDCComboBoxSkin::placeParts(QSizeF size)
{
    // The combo's text input may be another one than in the last pass, so the listener moves along
    // with it.
    if (TextInput* text = _combo->textInput; text != _watchedText.get()) {
        if (_watchedText)
            _watchedText->removeEventListeners(this);
        _watchedText = text;
        if (text)
            text->addEventListener(PropertyChangeEvent::PROPERTY_CHANGE, this, &RyDCComboBoxSkin::invalidateLayout);
    }
    // The second square from the end, just before the open button: with a band 40 high that ends
    // at 300, the icon spans 220 to 260.
    const QRectF iconBox = squareAtEnd(size, 1);
    _editIcon->setLayoutBounds(iconBox);
    // Keeps the text from running under the icon, and gives the room back while the icon is
    // hidden.
    if (_combo->textInput)
        _combo->textInput->setStyle(Style::paddingRight, _editIcon->visible() ? iconBox.width() : 0);
    SplitRowSkin::placeParts(size);
}

void RyDCComboBoxSkin::stateChanged()
{
    _loading->setVisible(isIn(State::loading));
    _refreshButton->setVisible(isIn(State::refresh));
    _combo->setEnabled(!isIn(State::disabled));
    // An open list must not outlast the state in which the combo can be used.
    if (!isIn(State::normal))
        _combo->closeDropDown();
}

} // namespace ry
