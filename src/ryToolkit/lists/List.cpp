/*
 * Keeps the items, the label field and the selection itself, so that they hold without a skin, and
 * hands them to the data group when one is added. Clicks and keys both end in `pick`, which
 * announces a change of selection. A key first counts as a move from the caret and otherwise as
 * typing. Since a listener may delete the list, picking comes last on these paths.
 */
#include "ryToolkit/lists/List.h"

#include "ryToolkit/events/KeyboardEvent.h"
#include "ryToolkit/events/MouseEvent.h"

#include <algorithm>

namespace ry {

namespace {

/// After a pause this long, typing begins a new search.
constexpr std::chrono::milliseconds typingPause{1000};

} // namespace

List::List()
{
    setFocusEnabled(true);
    addEventListener(KeyboardEvent::KEY_DOWN, this, &List::pressKey);
}

void List::setDataProvider(const QJsonArray& items)
{
    // Read before the items are replaced, because the index is about to mean another row. If b was
    // selected at 1 and the new items are a, c, b, the selection goes to 2.
    const QJsonValue selected = selectedItem();
    _items = items;
    if (dataGroup)
        dataGroup->setDataProvider(_items);
    if (_selectedIndex != noSelection)
        storeSelection(indexOf(selected));
}

void List::setLabelField(const QString& field)
{
    if (std::exchange(_labelField, field) == field)
        return;
    if (dataGroup)
        dataGroup->setLabelField(field);
    selectedLabelChanged();
}

void List::setSelectedIndex(int index)
{
    storeSelection(index >= 0 && index < itemCount() ? index : noSelection);
}

void List::storeSelection(int index)
{
    _selectedIndex = index;
    if (dataGroup)
        dataGroup->setHighlightedIndex(index);
    selectedLabelChanged();
}

// Of several equal items the first is found, so a selected duplicate can move to an earlier row
// when the items are replaced.
int List::indexOf(const QJsonValue& item) const
{
    for (int index = 0; index < itemCount(); ++index) {
        if (_items.at(index) == item)
            return index;
    }
    return noSelection;
}

State List::skinState() const
{
    return enabled() ? State::normal : State::disabled;
}

void List::partAdded(const Part& part)
{
    Skinnable::partAdded(part);
    if (!part.is(dataGroup))
        return;
    dataGroup->setDataProvider(_items);
    dataGroup->setLabelField(_labelField);
    dataGroup->setHighlightedIndex(_selectedIndex);
    dataGroup->addEventListener(MouseEvent::CLICK, this, &List::click);
}

// The user

void List::pick(int index)
{
    if (index == _selectedIndex)
        return;
    setSelectedIndex(index);
    dispatchEvent(Event::CHANGE);
}

void List::moveTo(int index)
{
    if (dataGroup)
        dataGroup->ensureIndexIsVisible(index);
    pick(index);
}

void List::click(const MouseEvent& event)
{
    if (const int index = dataGroup ? dataGroup->indexOf(event.element()) : noSelection; index != noSelection)
        pick(index);
}

void List::pressKey(KeyboardEvent& event)
{
    if (!useKey(event))
        return;
    // Only the event is touched from here on, because the list may be gone.
    event.preventDefault();
    event.stopPropagation();
}

bool List::useKey(const KeyboardEvent& event)
{
    if (_items.isEmpty())
        return false;
    const std::optional<int> destination = destinationOf(event.key);
    if (!destination)
        return findTyped(event);
    _typed.clear();
    // With a caret of -1, Up gives -2, which becomes 0, and Down gives 0 as well. At either end
    // the caret stays where it is.
    moveTo(std::clamp(*destination, 0, itemCount() - 1));
    return true;
}

std::optional<int> List::destinationOf(int key) const
{
    const int page = dataGroup ? dataGroup->rowsPerPage() : 1;
    switch (key) {
    case Qt::Key_Up:
        return caretIndex() - 1;
    case Qt::Key_Down:
        return caretIndex() + 1;
    case Qt::Key_PageUp:
        return caretIndex() - page;
    case Qt::Key_PageDown:
        return caretIndex() + page;
    case Qt::Key_Home:
        return 0;
    case Qt::Key_End:
        return itemCount() - 1;
    default:
        return std::nullopt;
    }
}

bool List::findTyped(const KeyboardEvent& event)
{
    if (event.text.isEmpty() || !event.text.front().isPrint() || event.modifiers.testFlag(Qt::ControlModifier))
        return false;
    _typed += event.text;
    _typingPause.startOnce(typingPause);
    // Each search starts at the first item with all that has been typed: b, then e, looks for be.
    for (int index = 0; index < itemCount(); ++index) {
        if (shownLabel(_items.at(index)).trimmed().startsWith(_typed, Qt::CaseInsensitive)) {
            moveTo(index);
            // The loop must not go on, since `moveTo` may have deleted the list.
            break;
        }
    }
    // The key counts as used even when no label matches.
    return true;
}

} // namespace ry
