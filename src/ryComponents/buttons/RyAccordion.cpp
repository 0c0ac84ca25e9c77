/*
 * Turns the elements present at creation into pairs, with a header at each even position and its
 * section at the odd one after it. selectTab finds both by this arithmetic, so it depends on
 * addHeaders having run and on the order staying as it is.
 */
#include "ryComponents/buttons/RyAccordion.h"

#include "ryComponents/buttons/ChoiceButton.h"
#include "ryComponents/buttons/RyButton.h"
#include "ryToolkit/events/DisplayEvent.h"

namespace ry {

RyAccordion::RyAccordion()
{
    choiceButton::usePlainSkin(*this);
    addEventListenerOnce(DisplayEvent::CREATION_COMPLETE, this, &RyAccordion::addHeaders);
}

void RyAccordion::selectTab(int index)
{
    if (index < 0 || index >= _sectionCount)
        return;
    for (int each = 0; each < _sectionCount; ++each) {
        // Section 1, for example, has its header at 2 and its content at 3.
        if (auto* header = dynamic_cast<RyButton*>(elementAt(2 * each)))
            header->setIsToggled(each == index);
        if (DisplayObject* section = elementAt(2 * each + 1))
            section->setShown(each == index);
    }
}

void RyAccordion::addHeaders()
{
    _sectionCount = numElements();
    for (int index = 0; index < _sectionCount; ++index) {
        // Each earlier pass has put one header in front, so section 1, first at position 1, is now
        // at 2.
        const DisplayObject* section = elementAt(2 * index);
        RyButton* header = choiceButton::make(*this, section->name()).release();
        header->setStyle(Style::translation, true);
        // A section that follows the accordion's width must not pin it, or it could not shrink when the device turns.
        header->setMinWidth(section->percentWidth() ? section->minWidth() : section->width());
        // A click on the open section's header switches that header off first; selectTab switches
        // it on again, so the section stays open.
        header->addEventListener(Event::CHANGE, this, [this, index] { selectTab(index); });
        addElementAt(header, 2 * index);
        applyTheme(*header);
    }
    selectTab(0);
}

} // namespace ry
