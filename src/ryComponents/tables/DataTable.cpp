#include "ryComponents/tables/DataTable.h"

#include "ryToolkit/events/PropertyChangeEvent.h"

#include <cmath>

namespace ry {

namespace {

/// How many rows a table asks room for at most, unless it is filled up to more; and how many even then.
constexpr int screenfulOfRows = 12;
constexpr int mostRowsAskedFor = 50;

} // namespace

DataTable::DataTable()
{
    setPercentWidth(100);
    addEventListener(Event::SELECT, this, &DataTable::rowToggled);
    addEventListener(Row::OPEN_INFO, this, &DataTable::infoRequested);
    addEventListener(Row::Cell::CELL_TEXT_SIZE_CHANGED, this, &DataTable::cellResized);
}

void DataTable::showIn(Group& container, Group& viewport)
{
    if (Group* earlier = std::exchange(_viewport, &viewport))
        earlier->removeEventListeners(this);
    viewport.addEventListener(PropertyChangeEvent::PROPERTY_CHANGE, this, &DataTable::invalidateLayout);
    viewport.addEventListener(DisplayEvent::RESIZE, this, &DataTable::invalidateLayout);
    container.addElement(this);
}

void DataTable::setRowFactory(RowFactory factory)
{
    _createRow = std::move(factory);
    _slots.push_back(std::exchange(_sample, {}));
    for (const Slot& slot : std::exchange(_slots, {})) {
        if (slot.row)
            slot.row->discard();
    }
    contentChanged();
}

void DataTable::setHeader(Row* header)
{
    if (Row* earlier = std::exchange(_header, header))
        earlier->removeEventListeners(this);
    if (!header)
        return;
    header->addEventListener(Row::Cell::CELL_TEXT_SIZE_CHANGED, this, &DataTable::cellResized);
    header->init(_columns, RowObject{{"itemIndex", Row::headerIndex}});
}

void DataTable::setColumns(DataColumns columns)
{
    _columns = std::move(columns);
    contentChanged();
    setHeader(_header);
}

void DataTable::setListColors(const XML& colors)
{
    _listColors = colors;
    contentChanged();
}

// The items

void DataTable::setItems(const QJsonArray& entries, int leastRowCount)
{
    _items = rows::objectsOf(entries);
    _leastRowCount = leastRowCount;
    _selection.clear();
    contentChanged();
    if (_viewport)
        _viewport->setScrollPosition({0, 0});
}

RowObject DataTable::itemAt(int index) const
{
    RowObject item = _items.at(index).toObject();
    item.insert(u"itemIndex", index);
    return item;
}

QJsonArray DataTable::items() const
{
    QJsonArray all;
    for (int index = 0; index < itemCount(); ++index)
        all.append(itemAt(index));
    return all;
}

QJsonArray DataTable::selectedItems() const
{
    QJsonArray selected;
    for (const int index : _selection)
        selected.append(itemAt(index));
    return selected;
}

void DataTable::deselectAll()
{
    for (const int index : std::exchange(_selection, {})) {
        if (Row* row = rowAt(index))
            row->setSelected(false);
    }
}

void DataTable::contentChanged()
{
    _sample.index = noIndex;
    for (Slot& slot : _slots)
        slot.index = noIndex;
    _sizing.assign(_columns ? _columns->size() : 0, Sizing::Anew);
    invalidateProperties();
    invalidateSize();
}

// The rows

DataTable::Row* DataTable::rowAt(int index) const
{
    const auto slot = std::ranges::find(_slots, index, &Slot::index);
    return slot == _slots.end() || index == noIndex ? nullptr : slot->row.get();
}

DataTable::Row* DataTable::addRow()
{
    std::unique_ptr<Row> row = _createRow ? _createRow() : nullptr;
    return row ? adopt(std::move(row)) : nullptr;
}

void DataTable::commitProperties()
{
    Themed::commitProperties();
    if (_sample.index == noIndex)
        fillSample();
}

void DataTable::fillSample()
{
    if (!_sample.row && _columns)
        _sample.row = addRow();
    if (!_sample.row)
        return;
    _sample.index = 0;
    _sample.row->setVisible(false);
    _sample.row->init(_columns, RowObject{{"itemIndex", 0}});
    for (int column = 0; Row::Cell* cell = _sample.row->cellAt(column); ++column)
        cell->setLabel(longestText(_columns->at(column)));
}

QString DataTable::longestText(const DataColumn& column) const
{
    QString longest;
    if (column.dataField.isEmpty())
        return longest;
    for (const QJsonValue item : _items) {
        if (QString text = rows::textAt(item, column.dataField); text.size() > longest.size())
            longest = std::move(text);
    }
    return longest;
}

qreal DataTable::rowPitch() const
{
    return _sample.row ? std::max(0.0, std::ceil(_sample.row->preferredSize(Axis::Vertical)) - rowOverlap) : 0;
}

qreal DataTable::surplusHeight() const
{
    return std::max(0, rowCount() - std::clamp(_leastRowCount, screenfulOfRows, mostRowsAskedFor)) * rowPitch();
}

void DataTable::measure()
{
    const qreal height = rowCount() * rowPitch() + rowOverlap;
    const qreal width = _sample.row ? _sample.row->minimumSize(Axis::Horizontal) : 0;
    setMeasuredSize({width, height}, {width, height});
}

qreal DataTable::topOfView() const
{
    qreal top = _viewport->verticalScrollPosition();
    for (const DisplayObject* element = this; element && element != _viewport.get(); element = element->parentElement())
        top -= element->y();
    return top;
}

void DataTable::moved()
{
    Themed::moved();
    invalidateLayout();
}

void DataTable::layOut(QSizeF)
{
    if (const qreal pitch = rowPitch(); _viewport && pitch > 0) {
        // One more than fit, since the first and the last may each show in part.
        const int count = static_cast<int>(std::min<qreal>(rowCount(), std::ceil(_viewport->height() / pitch) + 1));
        showRows(static_cast<int>(std::clamp<qreal>(topOfView() / pitch, 0, rowCount() - count)), count);
    } else {
        showRows(0, 0);
    }
    sizeColumns();
}

void DataTable::showRows(int first, int count)
{
    if (std::ssize(_slots) < count)
        _slots.resize(count);
    const qreal pitch = rowPitch();
    for (int offset = 0; offset < std::ssize(_slots); ++offset) {
        Slot& slot = _slots[(qint64(first) + offset) % std::ssize(_slots)];
        const int index = offset < count ? first + offset : noIndex;
        if (!slot.row && index != noIndex)
            slot.row = addRow();
        if (!slot.row)
            continue;
        slot.row->setVisible(index != noIndex);
        if (std::exchange(slot.index, index) != index && index != noIndex)
            fill(*slot.row, index);
        if (index != noIndex)
            slot.row->setLayoutBounds({0, index * pitch, width(), pitch + rowOverlap});
    }
}

void DataTable::fill(Row& row, int index)
{
    const RowObject item = itemAt(index);
    if (std::exchange(row.listColorsXML, _listColors) != _listColors)
        row.clearStyle(Style::listColor);
    row.init(_columns, item);
    row.setSelected(isSelected(index));
    row.setDisabeld(!_blockingField.isEmpty() && rows::isSet(item.value(_blockingField)));
    row.setMouseEnabled(index < itemCount());
    row.setMouseChildren(index < itemCount());
}

// The width pass

void DataTable::cellResized(Event& event)
{
    event.stopPropagation();
    const auto* cell = dynamic_cast<DisplayObject*>(event.target());
    const Row* row = nullptr;
    for (const DisplayObject* element = cell; element && !row; element = element->parentElement())
        row = dynamic_cast<const Row*>(element);
    const int column = row ? row->columnOf(cell) : -1;
    if (column < 0 || column >= std::ssize(_sizing))
        return;

    // The header and the sample change only with the font or the language, which may well narrow the column.
    const bool mayNarrow = row == _header.get() || row == _sample.row.get();
    _sizing[column] = std::max(_sizing[column], mayNarrow ? Sizing::Anew : Sizing::Widen);
    invalidateLayout();
}

void DataTable::sizeColumns()
{
    std::vector<Row*> rows{_header, _sample.row};
    for (const Slot& slot : _slots)
        rows.push_back(slot.index == noIndex ? nullptr : slot.row.get());
    std::erase(rows, nullptr);

    for (int column = 0; column < std::ssize(_sizing); ++column) {
        const Sizing sizing = std::exchange(_sizing[column], Sizing::Nothing);
        if (sizing == Sizing::Nothing)
            continue;
        if (sizing == Sizing::Anew)
            _columns->at(column).minWidth = 0;
        for (Row* row : rows)
            row->calcuclateColumnSize(column);
        for (Row* row : rows)
            row->setColumnMinWidth(column);
    }
}

// Taps

/// Stops the event. A row whose item has just been replaced stands for none.
int DataTable::indexOfSender(Event& event) const
{
    event.stopPropagation();
    const auto slot =
        std::ranges::find(_slots, dynamic_cast<Row*>(event.target()), [](const Slot& slot) { return slot.row.get(); });
    return slot == _slots.end() ? noIndex : slot->index;
}

void DataTable::rowToggled(Event& event)
{
    const int index = indexOfSender(event);
    if (index == noIndex)
        return;
    if (rowAt(index)->selected())
        _selection.insert(index);
    else
        _selection.erase(index);
    dispatchEvent(TableEvent(TableEvent::ITEM_TOGGLED, index));
}

void DataTable::infoRequested(Event& event)
{
    if (const int index = indexOfSender(event); index != noIndex)
        dispatchEvent(TableEvent(TableEvent::INFO_REQUESTED, index));
}

} // namespace ry
