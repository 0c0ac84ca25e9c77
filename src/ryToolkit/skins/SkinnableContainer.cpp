/*
 * Keeps the container's elements in a list of its own, `_content`, so that they outlast the skin
 * that shows them. `partRemoved` takes them out of the old skin's group and `partAdded` puts them
 * into the new one; between skins, adding and removing change the list alone.
 */
#include "ryToolkit/skins/SkinnableContainer.h"

namespace ry {

const DisplayObject::Elements& SkinnableContainer::elements() const
{
    // An element may have been deleted, or added to another container, without a word to this one.
    std::erase_if(_content,
                  [this](const auto& element) { return !element || element->parentElement() != contentGroup.get(); });
    // The result is a member that each call fills anew, so a caller that changes the container
    // while looping needs a copy.
    _livingContent.assign(_content.begin(), _content.end());
    return _livingContent;
}

void SkinnableContainer::addElement(DisplayObject* element)
{
    addElementAt(element, numElements());
}

void SkinnableContainer::addElementAt(DisplayObject* element, int index)
{
    // The element leaves the list before the index is read. With a, b, c, moving a to index 1
    // leaves b, c, finds c as the successor and gives b, a, c.
    std::erase_if(_content, [element](const auto& other) { return other == element; });
    const DisplayObject* successor = elementAt(std::max(index, 0));
    // An element without an owner becomes the container's and not the group's, because the group
    // goes with its skin.
    if (!element->parent())
        element->setParent(this);
    if (DisplayObject* former = element->parentElement())
        former->removeElement(element);

    const Weak<DisplayObject> added(element);
    if (contentGroup && successor)
        contentGroup->addElementAt(element, contentGroup->elementIndex(successor));
    else if (contentGroup)
        contentGroup->addElement(element);
    // The element is listed only once it is in the group, since `elements()` drops entries whose
    // parent is another.
    _content.insert(std::ranges::find(_content, successor, &Weak<DisplayObject>::get), added);
}

void SkinnableContainer::removeElement(DisplayObject* element)
{
    // The group is asked only if the list held the element, so the skin's own elements cannot be
    // removed this way.
    if (std::erase_if(_content, [element](const auto& other) { return other == element; }) > 0 && contentGroup)
        contentGroup->removeElement(element);
}

State SkinnableContainer::skinState() const
{
    return enabled() ? State::normal : State::disabled;
}

void SkinnableContainer::partAdded(const Part& part)
{
    if (!part.is(contentGroup))
        return;
    // While the elements move one by one, a call of `elements()` would drop those not yet in the
    // group. The copy restores the full list afterwards.
    const auto content = _content;
    for (const auto& element : content) {
        // An element that has a parent by now was added elsewhere and is left there.
        if (element && !element->parentElement())
            contentGroup->addElement(element);
    }
    _content = content;
}

void SkinnableContainer::partRemoved(const Part& part)
{
    if (!part.is(contentGroup))
        return;
    // As in `partAdded`, the copy guards the list while its elements have no parent.
    const auto content = _content;
    for (const auto& element : content)
        contentGroup->removeElement(element);
    _content = content;
}

} // namespace ry
