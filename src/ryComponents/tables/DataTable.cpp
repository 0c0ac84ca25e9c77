/*
 * Shows a list of JSON objects as rows, with renderers for the part in view, and gives the cells
 * of a column a common width. New content goes through `contentChanged`, which marks every column
 * for sizing and has the rows filled again; cells that change size mark their column through
 * `cellResized`. Both lead to `layOut`, which first brings the rows into view and then lets
 * `sizeColumns` work off the marks. One extra row, the sample, carries the widest text of each
 * column. The selection is a set of item indexes, so it outlasts the rows that show it.
 */
#include "ryComponents/tables/DataTable.h"

#include "ryPlatform/translation/TranslationManager.h"
#include "ryToolkit/events/PropertyChangeEvent.h"

#include <QScopedValueRollback>
#include <QSet>

namespace ry {

namespace {

/// How many rows a table asks room for at most, unless it is filled up to more; and how many even then.
constexpr int screenfulOfRows = 12;
constexpr int mostRowsAskedFor = 50;

} // namespace

DataTable::DataTable()
    : Themed(rowOverlap)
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
    discardRenderers();
    contentChanged();
}

void DataTable::setHeader(Row* header)
{
    // `setColumns` passes the present header again to have it filled anew. Its listeners come off
    // first so as not to double, and only a different header takes over the sorting.
    Row* earlier = std::exchange(_header, header);
    if (earlier)
        earlier->removeEventListeners(this);
    if (!header)
        return;
    header->addEventListener(Row::Cell::CELL_TEXT_SIZE_CHANGED, this, &DataTable::cellResized);
    header->init(_columns, RowObject{{"itemIndex", Row::headerIndex}});
    if (earlier && earlier != header)
        header->setSort(earlier->sortField(), earlier->sortDirection());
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
    // An index past the end yields an empty object, so a blank row gets nothing but its
    // `itemIndex`. That key goes into a copy, and `_items` stays as it was given.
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
    // The set is emptied before the rows hear of it. Rows out of view need no word, since `fill`
    // reads the selection when they come in.
    for (const int index : std::exchange(_selection, {})) {
        if (Row* row = rowAt(index))
            row->setSelected(false);
    }
}

DataTable::SampleLook DataTable::SampleLook::of(const RyLabel& label)
{
    return {.format = label.getTextFormat(),
            .translates = label.ownStyle(Style::translation).value_or(false),
            .dayVisible = label.dateParserDayVisible(),
            .timeVisible = label.dateParserTimeVisible(),
            .locales = TranslationManager::instance().localeChain()};
}

void DataTable::contentChanged()
{
    _sizing.assign(_columns ? _columns->size() : 0, Sizing::Anew);
    // With a look left over from before, `fillSampleCell` would return early and keep the widest
    // text of the old items.
    _sampleLooks.assign(_sizing.size(), std::nullopt);
    rowsChanged();
}

// The rows

std::unique_ptr<ItemRenderer> DataTable::createRenderer()
{
    return _createRow && _columns ? _createRow() : nullptr;
}

void DataTable::fill(ItemRenderer& renderer, int index)
{
    Row& row = static_cast<Row&>(renderer);
    const RowObject item = itemAt(index);
    if (std::exchange(row.listColorsXML, _listColors) != _listColors)
        row.clearStyle(Style::listColor);
    row.init(_columns, item);
    row.setSelected(isSelected(index));
    row.setDisabeld(!_blockingField.isEmpty() && rows::isSet(item.value(_blockingField)));
    // Rows past the last item only fill up the space and take no pointer.
    row.setMouseEnabled(index < itemCount());
    row.setMouseChildren(index < itemCount());
}

/// With the widest text of each column, the sample stands in for the rows that are out of view.
void DataTable::fillSample(ItemRenderer& sample)
{
    Row& row = static_cast<Row&>(sample);
    row.init(_columns, RowObject{{"itemIndex", 0}});
    for (int column = 0; row.cellAt(column); ++column)
        fillSampleCell(column);
}

void DataTable::fillSampleCell(int column)
{
    Row::Cell* cell = static_cast<Row*>(sample())->cellAt(column);
    // Its label tells of every change of its own, most of which leave the widest text as it was.
    const std::optional<SampleLook> look =
        cell->labelText ? std::optional(SampleLook::of(*cell->labelText)) : std::nullopt;
    // `std::exchange` stores the new look and returns the old one. After `contentChanged` the old
    // one is empty, so the first call goes on to measure.
    if (look && std::exchange(_sampleLooks.at(column), look) == look)
        return;
    const QString widest = widestText(_columns->at(column), cell->labelText.get());
    // Its label tells of its new width, which must not send it back here.
    const QScopedValueRollback filling(_isFillingSample, true);
    if (widest != cell->label())
        cell->setLabel(widest);
}

/// Measured as the cells show it, translated or as a date, since the raw text may be far longer or shorter.
QString DataTable::widestText(const DataColumn& column, const RyLabel* label) const
{
    if (column.dataField.isEmpty())
        return {};
    QStringList texts;
    QSet<QString> seen;
    for (const QJsonValue item : _items) {
        QString text = rows::textAt(item, column.dataField);
        // Each text is passed on once: 1000 rows with 3 different values leave 3 texts to measure.
        if (!seen.contains(text)) {
            seen.insert(text);
            texts.append(std::move(text));
        }
    }
    if (label)
        return label->widestOf(texts);
    // Without a label the number of characters stands in for the width, so "iiii" wins over "WWW".
    const auto longest = std::ranges::max_element(texts, {}, &QString::size);
    return longest == texts.end() ? QString() : *longest;
}

qreal DataTable::surplusHeight() const
{
    // With 30 rows and a `_leastRowCount` of 0 the table asks for 12 rows and 18 are surplus; with
    // 60 and 60 it asks for 50 and 10 are surplus.
    return std::max(0, rowCount() - std::clamp(_leastRowCount, screenfulOfRows, mostRowsAskedFor)) * rowPitch();
}

void DataTable::measure()
{
    const qreal height = rowCount() * rowPitch() + rowOverlap;
    const qreal width = sample() ? sample()->minimumSize(Axis::Horizontal) : 0;
    setMeasuredSize({width, height}, {width, height});
}

qreal DataTable::topOfView() const
{
    // Scrolled by 300, with the table 40 below the top of the content, this gives 260; unscrolled
    // it gives -40, as the table then starts below the view's top. The caller makes sure that
    // there is a viewport.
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
    // The rows must be in place first, as `sizeColumns` measures those in view and their cells may
    // mark columns while being filled.
    if (_viewport)
        showRows(topOfView(), _viewport->height());
    sizeColumns();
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

    // The header and the sample change only with the font or the language, which may well narrow the column, and may
    // make another text the widest.
    const bool isSample = row == sample();
    if (isSample && !_isFillingSample)
        fillSampleCell(column);
    const bool mayNarrow = row == _header.get() || isSample;
    // The greater mark wins, so a pending Anew is not weakened by a later Widen.
    _sizing[column] = std::max(_sizing[column], mayNarrow ? Sizing::Anew : Sizing::Widen);
    invalidateLayout();
}

void DataTable::sizeColumns()
{
    std::vector<Row*> rows{_header, static_cast<Row*>(sample())};
    for (ItemRenderer* renderer : renderersInView())
        rows.push_back(static_cast<Row*>(renderer));
    std::erase(rows, nullptr);

    for (int column = 0; column < std::ssize(_sizing); ++column) {
        // The mark is cleared before measuring, so a cell that changes meanwhile can mark the
        // column for another pass.
        const Sizing sizing = std::exchange(_sizing[column], Sizing::Nothing);
        if (sizing == Sizing::Nothing)
            continue;
        if (sizing == Sizing::Anew)
            _columns->at(column).minWidth = 0;
        // Every row is measured before any takes the width, or the first rows would be set before
        // a wider cell further down had counted.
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
    return indexOf(dynamic_cast<DisplayObject*>(event.target()));
}

void DataTable::rowToggled(Event& event)
{
    const int index = indexOfSender(event);
    if (index == noIndex)
        return;
    // The row has switched itself already, and the set follows it.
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
