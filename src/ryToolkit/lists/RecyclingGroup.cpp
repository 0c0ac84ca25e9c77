/*
 * Shows a long stack with few renderers. A commit makes and fills the hidden sample, whose
 * preferred height sets the row pitch; `showRows` then places the rows of a band and fills only
 * those whose slot held another row. A slot index of `noIndex` means that the content is stale or
 * unused, so resetting the indices is enough to have everything filled again.
 */
#include "ryToolkit/lists/RecyclingGroup.h"

#include <algorithm>
#include <cmath>

namespace ry {

RecyclingGroup::RecyclingGroup(qreal rowOverlap)
    : _rowOverlap(rowOverlap)
{
}

ItemRenderer* RecyclingGroup::rendererAt(int index) const
{
    // Several unused slots may carry `noIndex`, so a search for it could find one of them and must
    // give null.
    const auto slot = std::ranges::find(_slots, index, &Slot::index);
    return slot == _slots.end() || index == noIndex ? nullptr : slot->renderer.get();
}

int RecyclingGroup::indexOf(const DisplayObject* element) const
{
    const auto slot = std::ranges::find_if(
        _slots, [element](const Slot& slot) { return slot.renderer && slot.renderer->contains(element); });
    return slot == _slots.end() ? noIndex : slot->index;
}

std::vector<ItemRenderer*> RecyclingGroup::renderersInView() const
{
    std::vector<ItemRenderer*> renderers;
    for (const Slot& slot : _slots) {
        if (slot.renderer && slot.index != noIndex)
            renderers.push_back(slot.renderer);
    }
    return renderers;
}

void RecyclingGroup::rowsChanged()
{
    _sample.index = noIndex;
    for (Slot& slot : _slots)
        slot.index = noIndex;
    invalidateProperties();
    invalidateSize();
}

void RecyclingGroup::discardRenderers()
{
    // The sample joins the slots so that one loop discards them all, and the members are already
    // empty while it runs.
    _slots.push_back(std::exchange(_sample, {}));
    for (const Slot& slot : std::exchange(_slots, {})) {
        if (slot.renderer)
            slot.renderer->discard();
    }
    rowsChanged();
}

bool RecyclingGroup::ensureRenderer(Slot& slot)
{
    if (slot.renderer)
        return true;
    std::unique_ptr<ItemRenderer> made = createRenderer();
    if (!made)
        return false;
    slot = {adopt(std::move(made))};
    return true;
}

void RecyclingGroup::commitProperties()
{
    Group::commitProperties();
    if (_sample.index != noIndex || !ensureRenderer(_sample))
        return;
    // Marks the sample as filled; it need not hold row 0.
    _sample.index = 0;
    _sample.renderer->setVisible(false);
    fillSample(*_sample.renderer);
}

qreal RecyclingGroup::rowPitch() const
{
    // A preferred height of 20.3 and an overlap of 1 give a pitch of 20.
    return sample() ? std::max(0.0, std::ceil(sample()->preferredSize(Axis::Vertical)) - _rowOverlap) : 0;
}

void RecyclingGroup::showRows(qreal top, qreal height)
{
    const qreal pitch = rowPitch();
    int first = 0;
    int count = 0;
    if (pitch > 0) {
        // One more than fit, since the first and the last may each show in part.
        count = static_cast<int>(std::min<qreal>(rowCount(), std::ceil(height / pitch) + 1));
        // With a pitch of 20, a height of 100, a top of 50 and rows enough, six rows from row 2
        // are shown, covering 40 to 160.
        first = static_cast<int>(std::clamp<qreal>(top / pitch, 0, rowCount() - count));
    }
    if (std::ssize(_slots) < count)
        _slots.resize(count);

    for (int offset = 0; offset < std::ssize(_slots); ++offset) {
        // With six slots, going from first row 2 to 3 gives row 8 the slot that row 2 left, and
        // rows 3 to 7 keep theirs unfilled anew.
        Slot& slot = _slots[(qint64(first) + offset) % std::ssize(_slots)];
        if (offset < count && ensureRenderer(slot)) {
            const int index = first + offset;
            slot.renderer->setVisible(true);
            if (std::exchange(slot.index, index) != index)
                fill(*slot.renderer, index);
            slot.renderer->setLayoutBounds({0, index * pitch, width(), pitch + _rowOverlap});
        } else if (slot.renderer) {
            slot.index = noIndex;
            slot.renderer->setVisible(false);
        }
    }
}

} // namespace ry
