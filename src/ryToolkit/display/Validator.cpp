/*
 * Repeats passes over a tree until no validation work is left, each pass running the earliest
 * phase that is pending anywhere in it. Commit and LayOut run on the way down, Measure and
 * Announce on the way up. Component code may invalidate or delete elements at every step, so weak
 * references guard the walk and the pending flags are read afresh.
 */
#include "ryToolkit/display/Validator.h"

#include "ryPlatform/Trace.h"
#include "ryToolkit/display/UIComponent.h"

#include <bit>

namespace ry {

void Validator::validate(DisplayObject& root)
{
    constexpr int passLimit = 300;
    const Weak<DisplayObject> alive(&root);
    for (int pass = 0; alive; ++pass) {
        // With work of 0b0110 there is one trailing zero, so the pass runs 0b0010 and leaves
        // 0b0100 for a later one.
        const unsigned work = root.pendingWithin() & DisplayObject::validationWork;
        if (!work)
            return;
        // Passes 0 to 299 do work; whatever is still pending at pass 300 is dropped, so the loop
        // ends.
        if (pass == passLimit) {
            QStringList culprits;
            giveUp(root, culprits);
            culprits.removeDuplicates();
            trace("The layout does not come to rest. Still invalid: " + culprits.join(", "));
            return;
        }
        // The phases are numbered in their order, and an earlier one always goes first.
        run(Phase(1u << std::countr_zero(work)), root);
    }
}

void Validator::run(Phase phase, DisplayObject& element)
{
    const Weak<DisplayObject> alive(&element);
    const bool parentsFirst = phase == DisplayObject::Commit || phase == DisplayObject::LayOut;
    if (parentsFirst)
        perform(phase, element);
    if (alive && runBelow(phase, element, alive) && !parentsFirst)
        perform(phase, element);
}

bool Validator::runBelow(Phase phase, DisplayObject& element, const Weak<DisplayObject>& alive)
{
    if (!(element._pendingBelow & phase))
        return true;
    const auto needsPhase = [phase](const DisplayObject* child) { return (child->pendingWithin() & phase) != 0; };
    for (std::size_t index = 0; index < element._children.size(); ++index) {
        if (!needsPhase(element._children[index]))
            continue;
        run(phase, *element._children[index]);
        if (!alive)
            return false;
    }
    // Looking again finds what the pass itself has invalidated, or has skipped because the children changed.
    if (std::ranges::none_of(element._children, needsPhase))
        element._pendingBelow &= ~phase;
    return true;
}

void Validator::perform(Phase phase, DisplayObject& element)
{
    if (!(element._pending & phase))
        return;
    UIComponent& component = *element.asComponent();
    if (phase == DisplayObject::LayOut)
        component.takePreferredSizeIfFree();
    // Cleared after the preferred size is taken, so a LayOut which that resize asks for is met by
    // this run, but before the work below, so what the component invalidates in itself there stays
    // pending for another pass.
    element._pending &= ~phase;

    if (phase == DisplayObject::Announce) {
        const auto before = std::exchange(component._lifeStage, UIComponent::LifeStage::Complete);
        // The first announcement sends both events, later ones only UPDATE_COMPLETE. A false
        // result means that a listener has deleted the component, which must not be touched again.
        if (before == UIComponent::LifeStage::Complete || component.dispatchEvent(DisplayEvent::CREATION_COMPLETE))
            component.dispatchEvent(DisplayEvent::UPDATE_COMPLETE);
        return;
    }

    // Announce is the last phase, so the events wait until nothing in the tree is left to commit,
    // measure or lay out.
    element.addPending(DisplayObject::Announce);
    if (phase == DisplayObject::Commit)
        component.commitProperties();
    else if (phase == DisplayObject::Measure)
        component.measure();
    else
        component.layOut(component.size());
}

void Validator::giveUp(DisplayObject& element, QStringList& culprits)
{
    // An element that only waits to announce did not cause the unrest and is not named.
    if (element._pending & DisplayObject::validationWork & ~DisplayObject::Announce)
        culprits.append(element.className());
    element._pending &= ~DisplayObject::validationWork;
    element._pendingBelow &= ~DisplayObject::validationWork;
    for (DisplayObject* child : element._children)
        giveUp(*child, culprits);
}

} // namespace ry
