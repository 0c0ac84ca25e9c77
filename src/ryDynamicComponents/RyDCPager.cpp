/*
 * Links a pager control and its node in both directions. The setters write the node and
 * `loadValue` copies it to the control, while a change in the control runs `saveValue`, which
 * writes all three numbers back.
 */
#include "ryDynamicComponents/RyDCPager.h"
#include "ryClasses/StructureVocabulary.h"

#include "ryCommonLibrary/dataStructures/DPager.h"

namespace ry {

namespace {

[[maybe_unused]] const bool vocabulary = StructureVocabulary::add<RyDCPager>({"itemsPerPage"});

} // namespace

RyDCPager::RyDCPager()
{
    useDataStructure<DPager>();
    useEnabledState();
    useSkin("RyDCPagerSkin");
}

void RyDCPager::setItemsTotal(int count)
{
    if (const XML node = dataXML())
        DPager(node).setItemsTotal(count);
}

void RyDCPager::setStartIndex(int index)
{
    if (const XML node = dataXML())
        DPager(node).setStartIndex(index);
}

void RyDCPager::build(const XML& structure)
{
    writeNode<DPager>([structure](DPager& node) {
        node.setItemsPerPage(structure.child("itemsPerPage").toInt());
        node.setStartIndex(0);
        node.setItemsTotal(0);
    });
}

void RyDCPager::loadValue()
{
    const DPager node(dataXML());
    // Setting the total can dispatch a change, and a listener may destroy the control. The weak
    // reference is therefore tested again before the last step.
    const Weak control(pager.get());
    control->setItemsPerPage(node.itemsPerPage());
    // This may pull the page down and save it, so the start index is read only afterwards.
    control->setItemsTotal(node.itemsTotal());
    // With a page size of 10, a start index of 20 and a new total of 15, a control that falls back
    // to 10 has saved 10 by now, so 10 is read here and not 20.
    if (control)
        control->setStartIndex(node.startIndex());
}

void RyDCPager::saveValue()
{
    saveNode<DPager>(
        [size = pager->itemsPerPage(), total = pager->itemsTotal(), start = pager->startIndex()](DPager& node) {
            // The numbers were captured before this runs, so writing one cannot alter the next.
            node.setItemsPerPage(size);
            node.setItemsTotal(total);
            node.setStartIndex(start);
        });
}

void RyDCPager::partAdded(const Part& part)
{
    RyDynamicComponent::partAdded(part);
    if (part.is(pager))
        pager->addEventListener(Event::CHANGE, this, &RyDCPager::saveValue);
}

void RyDCPager::destroy()
{
    RyDynamicComponent::destroy();
    if (pager)
        pager->removeEventListeners(Event::CHANGE, this);
}

} // namespace ry
