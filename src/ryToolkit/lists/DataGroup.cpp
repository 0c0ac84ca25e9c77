#include "ryToolkit/lists/DataGroup.h"

#include "ryCommonLibrary/tools/RowObject.h"

#include <algorithm>
#include <cmath>

namespace ry {

namespace {

constexpr qreal preferredRowCount = 8.5; ///< The cut row shows that there are more, even without a scroll bar.
constexpr int labelsSampled = 200;

} // namespace

QString DataGroup::labelOf(const QJsonValue& item, const QString& labelField)
{
    return rows::toText(item.isObject() ? item[labelField] : item);
}

void DataGroup::setDataProvider(const QJsonArray& items)
{
    _items = items;
    itemsChanged();
}

void DataGroup::setLabelField(const QString& field)
{
    if (std::exchange(_labelField, field) != field)
        itemsChanged();
}

void DataGroup::setItemRenderer(Class<ItemRenderer> rendererClass)
{
    _rendererClass = rendererClass;
    _slots.push_back(std::exchange(_sample, {}));
    for (const Slot& slot : std::exchange(_slots, {})) {
        if (slot.renderer)
            slot.renderer->discard();
    }
    itemsChanged();
}

void DataGroup::itemsChanged()
{
    _sample.index = noIndex;
    for (Slot& slot : _slots)
        slot.index = noIndex;
    invalidateProperties();
    invalidateSize();
}

void DataGroup::setHighlightedIndex(int index)
{
    if (std::exchange(_highlightedIndex, index) != index)
        invalidateLayout();
}

ItemRenderer* DataGroup::rendererAt(int index) const
{
    const auto slot = std::ranges::find(_slots, index, &Slot::index);
    return slot == _slots.end() || index == noIndex ? nullptr : slot->renderer.get();
}

int DataGroup::indexOf(const DisplayObject* element) const
{
    const auto slot = std::ranges::find_if(
        _slots, [element](const Slot& slot) { return slot.renderer && slot.renderer->contains(element); });
    return slot == _slots.end() ? noIndex : slot->index;
}

qreal DataGroup::rowHeight() const
{
    return std::max(1.0, _sample.renderer ? std::ceil(_sample.renderer->preferredSize(Axis::Vertical)) : 0);
}

int DataGroup::rowsPerPage() const
{
    return std::max(1, static_cast<int>(height() / rowHeight()));
}

void DataGroup::ensureIndexIsVisible(int index)
{
    _indexToReveal = index;
    invalidateLayout();
}

void DataGroup::scrollPositionChanged()
{
    invalidateLayout();
}

// Validation

void DataGroup::commitProperties()
{
    Group::commitProperties();
    if (_sample.index == noIndex && itemCount() > 0)
        fill(_sample, widestIndex()).setVisible(false);
}

int DataGroup::widestIndex() const
{
    std::vector<qsizetype> lengths;
    for (int index = 0; index < std::min(itemCount(), labelsSampled); ++index)
        lengths.push_back(labelOf(_items.at(index), _labelField).size());
    return static_cast<int>(std::ranges::max_element(lengths) - lengths.begin());
}

void DataGroup::measure()
{
    const qreal width = _sample.renderer ? _sample.renderer->preferredSize(Axis::Horizontal) : 0;
    setMeasuredSize({width, std::ceil(std::min<qreal>(itemCount(), preferredRowCount) * rowHeight())});
}

void DataGroup::layOut(QSizeF size)
{
    setContentSize({size.width(), itemCount() * rowHeight()});
    if (const int index = std::exchange(_indexToReveal, noIndex); index != noIndex)
        revealRow(index);
    // Until the sample has a height, every row would seem to be in view.
    if (_sample.renderer && _sample.renderer->preferredSize(Axis::Vertical) <= 0)
        return;

    // One more than fit, since the first and the last may each show in part.
    const int count = static_cast<int>(std::min<qreal>(itemCount(), std::ceil(size.height() / rowHeight()) + 1));
    const qreal first = std::clamp<qreal>(verticalScrollPosition() / rowHeight(), 0, itemCount() - count);
    showRows(static_cast<int>(first), count);
}

void DataGroup::revealRow(int index)
{
    const qreal top = index * rowHeight();
    setVerticalScrollPosition(std::min(top, std::max(verticalScrollPosition(), top + rowHeight() - height())));
}

void DataGroup::showRows(int first, int count)
{
    if (std::ssize(_slots) < count)
        _slots.resize(count);
    const int slotCount = static_cast<int>(_slots.size());
    for (int index = first; index < first + slotCount; ++index) {
        Slot& slot = _slots[index % slotCount];
        if (index < first + count) {
            ItemRenderer& row = fill(slot, index);
            row.setSelected(index == _highlightedIndex);
            row.setShowsCaret(index == _highlightedIndex);
            row.setLayoutBounds({0, index * rowHeight(), width(), rowHeight()});
            row.setVisible(true);
        } else if (slot.renderer) {
            slot.index = noIndex;
            slot.renderer->setVisible(false);
        }
    }
}

ItemRenderer& DataGroup::fill(Slot& slot, int index)
{
    if (!slot.renderer)
        slot = {adopt(_rendererClass.create())};
    ItemRenderer& renderer = *slot.renderer;
    if (std::exchange(slot.index, index) != index) {
        const QJsonValue item = _items.at(index);
        renderer.setItemIndex(index);
        renderer.setLabel(labelOf(item, _labelField));
        renderer.setData(item);
    }
    return renderer;
}

} // namespace ry
