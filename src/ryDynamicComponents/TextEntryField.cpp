/*
 * Shows the node's text in a read-only input and leaves the editing to a dialog. A tap on the
 * input or on the button leads to `beginEditing`, which settles the selection and opens the
 * dialog. `inipPopUpStructure` describes the field to that dialog, and the accepted text comes
 * back through `acceptText`, which saves it. Properties and styles reach the parts only once the
 * skin is there; until then the field just keeps them.
 */
#include "ryDynamicComponents/TextEntryField.h"

#include "ryCommonLibrary/dataStructures/DValue.h"
#include "ryToolkit/stage/Stage.h"
#include "ryToolkit/text/TextField.h"

namespace ry {

namespace {

constexpr ThemeKey keys[] = {{Style::dynamicFontSize, Style::fontSize}};

/// The input has a key of its own for each of these, so it would not inherit the one that a module sets on the field.
constexpr StyleKey<QString> inputKeys[] = {
    Style::dynamicBorderColor, Style::dynamicFocusColor, Style::dynamicFocusedTextSelectionColor,
    Style::dynamicUnfocusedTextSelectionColor, Style::dynamicInactiveTextSelectionColor};

} // namespace

TextEntryField::TextEntryField()
{
    useKeys(keys);
    useEnabledState();
}

void TextEntryField::setTextWarp(bool wraps)
{
    _textWarp = wraps;
    propertiesChanged();
}

void TextEntryField::setEditable(bool editable)
{
    DialogField::setEditable(editable);
    propertiesChanged();
}

void TextEntryField::destroy()
{
    DialogField::destroy();
    for (UIComponent* part : std::initializer_list<UIComponent*>{itemButton, input()}) {
        // The button is optional and the input is null without a skin.
        if (part) {
            part->removeEventListeners(this);
            part->destroy();
        }
    }
}

// The parts

void TextEntryField::skinAttached()
{
    // What a hardware keyboard typed here would be shown but never saved.
    input()->setEditable(false);
    input()->setSelectable(true);
    listenToParts();
    handStylesOn();
    updateParts();
    DialogField::skinAttached();
}

void TextEntryField::propertiesChanged()
{
    // A setter may run before there is a skin. Its value is then only stored, and `skinAttached`
    // applies it later.
    if (childrenReady())
        updateParts();
}

void TextEntryField::updateParts()
{
    input()->setVisible(editable());
    // The text is set again only when the wrapping really changes; other updates leave the label
    // alone.
    if (itemLabel && itemLabel->textWarp() != _textWarp) {
        itemLabel->setTextWarp(_textWarp);
        itemLabel->setText(label());
    }
    updateActionButton();
    updateValueLabel();
}

void TextEntryField::styleChanged(const StyleChange& change)
{
    DialogField::styleChanged(change);
    const auto isAffected = [&change](const StyleId& key) { return change.affects(key); };
    if (childrenReady()
        && (change.affects(Style::dynamicIcon, Style::source) || std::ranges::any_of(inputKeys, isAffected))) {
        // The icon and the source also decide whether the button shows, so it is updated along
        // with the styles.
        handStylesOn();
        updateActionButton();
    }
}

void TextEntryField::handStylesOn()
{
    for (const StyleKey<QString>& key : inputKeys) {
        // A key that the field does not set itself is skipped, so the input keeps the value it
        // has.
        if (const auto name = ownStyle(key))
            input()->setStyle(key, *name);
    }
    // The second test catches a source that the field has lost: the button still holds its copy,
    // and copying again brings it into line.
    if (itemButton && (style(Style::source) || itemButton->ownStyle(Style::source)))
        itemButton->copyStyle(Style::source, *this);
}

void TextEntryField::updateActionButton()
{
    if (itemButton)
        itemButton->setShown(editable() && (styleOr(Style::source) || !styleOr(Style::dynamicIcon).isEmpty()));
}

void TextEntryField::updateValueLabel()
{
    if (itemValue)
        itemValue->setText(textToShow());
}

void TextEntryField::showPrompt(const QString& text)
{
    input()->setPrompt(text);
}

// The value

QString TextEntryField::textToSave() const
{
    return input()->text();
}

QString TextEntryField::textToShow() const
{
    return input()->text();
}

void TextEntryField::loadValue()
{
    input()->setText(dataStructure()->value());
    updateValueLabel();
}

void TextEntryField::saveValue()
{
    updateValueLabel();
    saveNode<DValue>([text = textToSave()](DValue& node) { node.setValue(text); });
}

bool TextEntryField::hasValue() const
{
    // Can be asked before there is a skin, and the answer is then no.
    return input() && !input()->text().isEmpty();
}

// The tap and the dialog

void TextEntryField::listenToParts()
{
    // A press arms the field, and a click or a release outside disarms it. One gesture thus opens
    // the dialog once at most, and a click whose press was refused by `beginsTap` opens nothing.
    input()->addEventListener(MouseEvent::MOUSE_DOWN, this,
                              [this](const MouseEvent& press) { _isArmed = beginsTap(press); });
    input()->addEventListener(MouseEvent::RELEASE_OUTSIDE, this, &TextEntryField::releaseOutside);
    input()->addEventListener(MouseEvent::CLICK, this, [this] {
        if (std::exchange(_isArmed, false))
            beginEditing();
    });
    if (itemButton)
        itemButton->addEventListener(MouseEvent::CLICK, this, &TextEntryField::beginEditing);
}

void TextEntryField::releaseOutside()
{
    // The same event tells that a scroller has taken the gesture over, and scrolling must open nothing.
    const bool wasTakenOver = !stage() || stage()->pointerCaptor();
    // The flag is cleared first, so a release that opens nothing still ends the gesture. Dragging
    // from character 3 to 8 and letting go outside the input opens the dialog; letting go there
    // without a range does not.
    if (std::exchange(_isArmed, false) && hasRange() && !wasTakenOver)
        beginEditing();
}

bool TextEntryField::hasRange() const
{
    // Compares for inequality because a drag to the left puts the active position before the
    // anchor.
    return input()->selectionAnchorPosition() != input()->selectionActivePosition();
}

void TextEntryField::beginEditing()
{
    // A range that the user has dragged out is kept. The rest of the time the whole text is
    // selected, but only if the dialog can open, so a refused tap leaves the selection as it was.
    if (canOpenPopUp() && !hasRange())
        input()->selectAll();
    if (openPopUp())
        dispatchEvent(INPUT_POP_UP_OPEN);
}

void TextEntryField::inipPopUpStructure()
{
    // Works on a copy, since children appended to the field's own structure would pile up with
    // each opening.
    const XML structure = _popUpStructure ? _popUpStructure.copy() : XML("structure");
    structure.append(XML("label", itemLabel ? label() : QString()));
    structure.append(XML("value", input()->text()));
    structure.append(XML("selectionStart", QString::number(input()->selectionActivePosition())));
    structure.append(XML("selectionEnd", QString::number(input()->selectionAnchorPosition())));
    for (const XML& option : popUpOptions())
        structure.append(option);
    popUp()->setStructureXML(structure);
}

void TextEntryField::acceptText(const QString& text)
{
    // The input comes first because saving reads the text back from it.
    input()->setText(text);
    saveValue();
}

void TextEntryField::popUpClosed()
{
    dispatchEvent(INPUT_POP_UP_CLOSE);
}

} // namespace ry
