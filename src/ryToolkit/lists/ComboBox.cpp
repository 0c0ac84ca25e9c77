/*
 * Adds a drop-down and a text input to a list. The list counts as open exactly while _surroundings
 * holds entries, so opening fills that vector, closing empties it, and the skin state and key
 * handling read it. Keys move the highlight of the data group through moveTo(), and pick() turns
 * it into the selection. The label is written directly by pick() and otherwise marked stale for
 * commitProperties().
 */
#include "ryToolkit/lists/ComboBox.h"

#include "ryToolkit/events/KeyboardEvent.h"
#include "ryToolkit/events/MouseEvent.h"
#include "ryToolkit/events/PropertyChangeEvent.h"
#include "ryToolkit/stage/Stage.h"

namespace ry {

ComboBox::ComboBox()
{
    addEventListener(DisplayEvent::ON_SCREEN_CHANGE, this, &ComboBox::closeDropDown);
    addEventListener(DisplayEvent::FOCUS_OUT, this, [this] {
        if (!hasFocus())
            closeDropDown();
    });
}

void ComboBox::setPrompt(const QString& prompt)
{
    // Kept here as well, so that a text input added later receives it in partAdded().
    _prompt = prompt;
    if (textInput)
        textInput->setPrompt(prompt);
}

void ComboBox::setFocus()
{
    if (textInput)
        textInput->setFocus();
    else
        List::setFocus();
}

void ComboBox::setEnabled(bool enabled)
{
    if (!enabled)
        closeDropDown();
    List::setEnabled(enabled);
}

// The drop-down

void ComboBox::openDropDown()
{
    if (isDropDownOpen() || !enabled() || !isOnScreen())
        return;
    // This is what makes isDropDownOpen() true, so it must come before the skin state is updated.
    watchSurroundings();
    updateSkinState();

    // Taking the focus can run listeners that destroy the combo box, so no member may be touched
    // afterwards without this check.
    const Weak self(this);
    setFocus();
    if (self)
        dispatchEvent(OPEN);
}

void ComboBox::closeDropDown()
{
    if (!isDropDownOpen())
        return;
    // The exchange empties the member before the loop, so the list already counts as closed and a
    // nested call returns at once. Ancestors that are gone by now are passed over.
    for (const Weak<DisplayObject>& ancestor : std::exchange(_surroundings, {})) {
        if (ancestor)
            ancestor->removeEventListeners(this);
    }
    // Drops a highlight that was moved but not picked, so the next opening starts from the
    // selection.
    if (dataGroup)
        dataGroup->setHighlightedIndex(selectedIndex());
    updateSkinState();
}

void ComboBox::toggleDropDown()
{
    if (isDropDownOpen())
        closeDropDown();
    else
        openDropDown();
}

void ComboBox::watchSurroundings()
{
    stage()->addEventListener(MouseEvent::MOUSE_DOWN, this, [this](const MouseEvent& press) {
        if (!contains(press.element()))
            closeDropDown();
    });
    // Resizing and scrolling move the combo box to where its list may no longer fit.
    stage()->addEventListener(DisplayEvent::RESIZE, this, &ComboBox::closeDropDown);
    for (DisplayObject* ancestor = parentElement(); ancestor; ancestor = ancestor->parentElement()) {
        _surroundings.emplace_back(ancestor);
        ancestor->addEventListener(PropertyChangeEvent::PROPERTY_CHANGE, this,
                                   [this](const PropertyChangeEvent& event) {
                                       if (event.property.ends_with("ScrollPosition"))
                                           closeDropDown();
                                   });
    }
}

// The selection

void ComboBox::pick(int index)
{
    // Closes even if the selected item is picked again, which then sends no CHANGE.
    closeDropDown();
    if (index == selectedIndex())
        return;
    setSelectedIndex(index);
    // The label is written now, so listeners to CHANGE already find the new text; clearing the
    // flag spares the next commit the same work.
    _labelIsStale = false;
    updateLabelDisplay();
    dispatchEvent(Event::CHANGE);
}

void ComboBox::moveTo(int index)
{
    const Weak self(this);
    openDropDown();
    // Opening may be refused, and a listener to OPEN may close the list or destroy the combo box.
    // In each case the highlight stays put.
    if (!self || !dataGroup || !isDropDownOpen())
        return;
    dataGroup->setHighlightedIndex(index);
    dataGroup->ensureIndexIsVisible(index);
}

int ComboBox::caretIndex() const
{
    return dataGroup ? dataGroup->highlightedIndex() : selectedIndex();
}

bool ComboBox::useKey(const KeyboardEvent& event)
{
    // While the list is closed, these two belong to the dialog around it.
    if (!isDropDownOpen() || !(event.isEnter() || event.isEscape()))
        return List::useKey(event);
    // Escape picks what is already selected, so pick() merely closes the list.
    pick(event.isEnter() ? caretIndex() : selectedIndex());
    return true;
}

void ComboBox::selectedLabelChanged()
{
    _labelIsStale = true;
    invalidateProperties();
}

void ComboBox::commitProperties()
{
    List::commitProperties();
    if (std::exchange(_labelIsStale, false))
        updateLabelDisplay();
}

void ComboBox::updateLabelDisplay()
{
    if (textInput)
        textInput->setText(itemToLabel(selectedItem()));
}

// The skin

State ComboBox::skinState() const
{
    return isDropDownOpen() ? State::open : List::skinState();
}

void ComboBox::partAdded(const Part& part)
{
    List::partAdded(part);
    if (part.is(openButton)) {
        openButton->addEventListener(Button::BUTTON_DOWN, this, &ComboBox::toggleDropDown);
    } else if (part.is(textInput)) {
        // Typing looks for an item. It must not leave a text that is no item's label.
        textInput->setEditable(false);
        textInput->setPrompt(_prompt);
        // setFocus() hands the focus to the text input, so the combo box itself gives it up until
        // partRemoved() restores it.
        setFocusEnabled(false);
        // The new text input has yet to receive the label, which the next commit writes.
        selectedLabelChanged();
    }
}

void ComboBox::partRemoved(const Part& part)
{
    closeDropDown();
    if (part.is(textInput))
        setFocusEnabled(true);
    List::partRemoved(part);
}

} // namespace ry
