/*
 * Shows the items of a JSON array as rows of one height. Setters only record a change and
 * invalidate; layOut() then sets the content size, carries out a pending reveal, requests the rows
 * at the scroll position and marks the highlighted one. A sample renderer filled with a long label
 * supplies the width for measure().
 */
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
    rowsChanged();
}

void DataGroup::setLabelField(const QString& field)
{
    if (std::exchange(_labelField, field) != field)
        rowsChanged();
}

void DataGroup::setItemRenderer(Class<ItemRenderer> rendererClass)
{
    _rendererClass = rendererClass;
    discardRenderers();
}

void DataGroup::setHighlightedIndex(int index)
{
    if (std::exchange(_highlightedIndex, index) != index)
        invalidateLayout();
}

int DataGroup::rowsPerPage() const
{
    // A page is at least one row, even if the view is lower than that: a height of 100 with a
    // pitch of 30 gives 3, and a height of 20 gives 1.
    return rowPitch() > 0 ? std::max(1, static_cast<int>(height() / rowPitch())) : 1;
}

void DataGroup::ensureIndexIsVisible(int index)
{
    // The scrolling waits for the next layout, and a later call before then replaces this index.
    _indexToReveal = index;
    invalidateLayout();
}

void DataGroup::scrollPositionChanged()
{
    invalidateLayout();
}

// The rows

std::unique_ptr<ItemRenderer> DataGroup::createRenderer()
{
    return rowCount() > 0 ? _rendererClass.create() : nullptr;
}

void DataGroup::fill(ItemRenderer& renderer, int index)
{
    const QJsonValue item = _items.at(index);
    renderer.setItemIndex(index);
    renderer.setLabel(labelOf(item, _labelField));
    renderer.setData(item);
}

void DataGroup::fillSample(ItemRenderer& sample)
{
    std::vector<qsizetype> lengths;
    // Length in characters stands in for width, and only the first items are looked at, which
    // bounds the cost for long lists.
    for (int index = 0; index < std::min(rowCount(), labelsSampled); ++index)
        lengths.push_back(labelOf(_items.at(index), _labelField).size());
    if (!lengths.empty())
        fill(sample, static_cast<int>(std::ranges::max_element(lengths) - lengths.begin()));
}

void DataGroup::measure()
{
    const qreal width = sample() ? sample()->preferredSize(Axis::Horizontal) : 0;
    // With a pitch of 21, 3 rows ask for 63 and 100 rows for 178.5, rounded up to 179.
    setMeasuredSize({width, std::ceil(std::min<qreal>(rowCount(), preferredRowCount) * rowPitch())});
}

void DataGroup::layOut(QSizeF size)
{
    setContentSize({size.width(), rowCount() * rowPitch()});
    // The index is cleared so that later layouts don't pull the list back after the user scrolls.
    // Revealing comes before showRows(), which reads the new position.
    if (const int index = std::exchange(_indexToReveal, noIndex); index != noIndex)
        revealRow(index);
    showRows(verticalScrollPosition(), size.height());
    for (ItemRenderer* row : renderersInView()) {
        row->setSelected(row->itemIndex() == _highlightedIndex);
        row->setShowsCaret(row->selected());
    }
}

void DataGroup::revealRow(int index)
{
    const qreal top = index * rowPitch();
    // Scrolls no further than needed. With a pitch of 20 and a height of 100, row 7 has its top at
    // 140: from 0 the list moves to 60, from 200 back to 140, and from 80 it stays. A row higher
    // than the view shows its top.
    setVerticalScrollPosition(std::min(top, std::max(verticalScrollPosition(), top + rowPitch() - height())));
}

} // namespace ry
