/*
 * Builds a row's cells from the columns and fills them from the item, or with titles in the
 * header. The cells need both the columns and the skin's container, which may come in either
 * order, so `init` and `partAdded` each create and fill them. Taps reach the row through the
 * container: the header turns them into a sort, other rows into a selection. The column objects
 * are shared, and the width pass uses their `minWidth` to bring the cells into line.
 */
#include "ryComponents/tables/RyItemRendererDataList.h"

#include "ryComponents/tables/RowXML.h"

namespace ry {

namespace {

constexpr QLatin1String descending{"DESC"};
constexpr QLatin1String ascending{"ASC"};

/// Decimal, or hexadecimal after "0x".
QRgb colorOf(const QString& text)
{
    // "0xffcc00" gives 16763904; text that is no number gives 0.
    return text.trimmed().toUInt(nullptr, text.contains("0x", Qt::CaseInsensitive) ? 16 : 10);
}

} // namespace

RyItemRendererDataList::RyItemRendererDataList()
{
    useSkin("RyItemRendererDataListSkin");
}

void RyItemRendererDataList::init(const DataColumns& columns, const QJsonValue& item)
{
    setData(item);
    // Comes before the cells are made, because `addCell` and `showItem` go by the index to tell
    // the header from other rows. Without an item the lookup falls back to -1.
    setItemIndex(item[u"itemIndex"].toInt(headerIndex));
    // A row that is reused with the same columns keeps its cells and only gets new texts. For
    // other columns the old sort is forgotten first, or `createCells` would apply it to them.
    if (std::exchange(_columns, columns) != columns) {
        _sortField.clear();
        createCells();
    }
    showItem();
    // A new item has put the row in `normal`, whatever its state should be.
    invalidateLayout();
}

// The cells

RyItemRendererDataList::Cell* RyItemRendererDataList::cellAt(int column) const
{
    return container && _columns && column < std::ssize(*_columns) ? dynamic_cast<Cell*>(container->elementAt(column))
                                                                   : nullptr;
}

int RyItemRendererDataList::columnOf(const DisplayObject* element) const
{
    // Climbs until the element is a direct child of the container, that is, a cell. An element
    // from elsewhere ends as null and gives -1.
    while (element && element->parentElement() != container.get())
        element = element->parentElement();
    return element && container ? container->elementIndex(element) : -1;
}

void RyItemRendererDataList::forEachCell(const std::function<void(Cell&, DataColumn&)>& visit) const
{
    // Ends at the first column without a cell, so nothing is visited before the container and the
    // columns are there.
    for (int column = 0; Cell* cell = cellAt(column); ++column)
        visit(*cell, _columns->at(column));
}

Class<RyItemRendererDataList::Cell> RyItemRendererDataList::cellClassFor(const DataColumn& column) const
{
    if (selectionRenerer && column.labelField == DataColumn::selectionMarker)
        return selectionRenerer;
    if (infoRenderer && column.labelField == DataColumn::infoMarker)
        return infoRenderer;
    // The header that `RyDataList` makes has no `infoRenderer`, so its information column ends up
    // here too.
    return labelRenderer ? labelRenderer : Class<Cell>::of<Cell>();
}

void RyItemRendererDataList::createCells()
{
    if (!container)
        return;
    for (DisplayObject* cell : Elements(container->elements()))
        cell->discard();
    if (!_columns)
        return;
    for (const DataColumn& column : *_columns)
        addCell(column);
    // A sort set before the container existed found no cells to mark, so it is applied again now.
    if (!_sortField.isEmpty())
        setSort(_sortField, _sortDirection);
}

void RyItemRendererDataList::addCell(const DataColumn& column)
{
    Cell* cell = container->adopt(cellClassFor(column).create());
    applyTheme(*cell);
    // `setCurrentState` reaches only the cells that exist at the time, so a new one has to catch
    // up.
    cell->setCurrentState(currentState());
    // A fraction of 0.3 becomes 30 percent.
    cell->setPercentWidth(column.percentWidth * 100);
    cell->setMinWidth(column.minWidth);
    if (isHeader()) {
        cell->setStyle(Style::translation, true);
        cell->setLabel(column.labelField);
        cell->setDataSortField(column.dataField);
    }
}

void RyItemRendererDataList::showItem()
{
    // The titles were set in `addCell` and do not depend on an item.
    if (isHeader())
        return;
    forEachCell([this](Cell& cell, const DataColumn& column) {
        cell.setDateParserDayVisible(column.dayVisible);
        cell.setDateParserTimeVisible(column.timeVisible);
        cell.setStyle(Style::translation, column.translation);
        // A column without a data field, such as a marker, stays blank.
        cell.setLabel(column.dataField.isEmpty() ? QString() : rows::textAt(data(), column.dataField));
        cell.setItemIndex(itemIndex());
    });
}

void RyItemRendererDataList::partAdded(const Part& part)
{
    RyItemRendererBase::partAdded(part);
    if (!part.is(container))
        return;
    container->addEventListener(Event::SELECT, this, &RyItemRendererDataList::cellTapped);
    container->addEventListener(OPEN_INFO, this, &RyItemRendererDataList::relayInfo);
    // An `init` that came before the container could not create any cells, so that is made up for
    // here.
    createCells();
    showItem();
}

// State and colour

void RyItemRendererDataList::setDisabled(bool disabled)
{
    forEachCell([disabled](Cell& cell, const DataColumn&) { cell.setDisabeld(disabled); });
}

void RyItemRendererDataList::setCurrentState(State state)
{
    RyItemRendererBase::setCurrentState(state);
    // Neighbours share a line, and that of a highlighted row must be the one to show.
    setDepth(state == State::normal || state == State::selected ? 0 : 1);
    if (!isHeader())
        forEachCell([state](Cell& cell, const DataColumn&) { cell.setCurrentState(state); });
}

void RyItemRendererDataList::dataChanged()
{
    RyItemRendererBase::dataChanged();
    applyListColor();
}

// With `attribute="state"`, an item whose `state` is "open" takes the colour of the child `open`.
// A value without a child clears the style, so that a reused row does not keep the colour of its
// last item.
void RyItemRendererDataList::applyListColor()
{
    if (!listColorsXML)
        return;
    // The cells inherit it.
    if (const XML rule = listColorsXML.child(rows::toText(data()[listColorsXML.attribute("attribute")])))
        setStyle(Style::listColor, colorOf(rule.attribute("color")));
    else
        clearStyle(Style::listColor);
}

// Taps

void RyItemRendererDataList::cellTapped(Event& event)
{
    // The cell's own event ends here; what travels on is the one that the row dispatches below.
    event.stopPropagation();
    if (isHeader()) {
        if (const Cell* cell = cellAt(columnOf(dynamic_cast<DisplayObject*>(event.target()))))
            sortBy(*cell);
    } else if (mouseEnabled() && !disabeld()) {
        setSelected(!selected());
        dispatchEvent(Event::SELECT, Bubbles::Yes);
    }
}

void RyItemRendererDataList::sortBy(const Cell& cell)
{
    // A copy, since the watchers of the sort nodes below may delete the row and with it the cell.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const QString field = cell.dataSortField();
    if (field.isEmpty())
        return;
    // The first tap gives "DESC", for which `setSort` sets `increaseSort`. The second therefore
    // gives "ASC", which clears it, and the third "DESC" again.
    const QString direction = cell.currentSort() && cell.increaseSort() ? ascending : descending;
    setSort(field, direction);

    // A watcher of the nodes may delete the row between two writes.
    const XML propertyNode = sortPropertyXML;
    const XML directionNode = sortDirectionXML;
    if (!propertyNode || !directionNode)
        return;
    propertyNode.setText({});
    directionNode.setText(direction);
    propertyNode.setText(field);
}

// The field and direction are stored even if there are no cells yet. Cells of other fields keep
// their old `increaseSort`, which `sortBy` ignores while they are not current.
void RyItemRendererDataList::setSort(const QString& field, const QString& direction)
{
    _sortField = field;
    _sortDirection = direction;
    forEachCell([this](Cell& cell, const DataColumn&) {
        cell.setCurrentSort(cell.dataSortField() == _sortField);
        if (cell.currentSort())
            cell.setIncreaseSort(_sortDirection == descending);
    });
}

void RyItemRendererDataList::relayInfo(Event& event)
{
    event.stopPropagation();
    dispatchEvent(OPEN_INFO, Bubbles::Yes);
}

XML RyItemRendererDataList::getDataXML(const XML& recordTemplate)
{
    if (!data().isObject())
        return {};
    // The element stays the same from call to call and only its children are replaced, so whoever
    // holds it sees the new fields.
    const XML kept = _dataXML;
    if (recordTemplate) {
        const XML record = rows::recordOf(data().toObject(), recordTemplate, kept.name());
        for (const XML& field : kept.children())
            field.remove();
        for (const XML& field : record.children())
            kept.append(field);
    }
    return kept;
}

// The width pass

void RyItemRendererDataList::calcuclateColumnSize(int column)
{
    if (Cell* cell = cellAt(column)) {
        // Called without an event, so that measuring does not announce a size change.
        cell->calcualteMinWidth();
        qreal& widest = _columns->at(column).minWidth;
        // Only ever grows: from 80, a cell that needs 95 raises it to 95, and one that needs 60
        // then leaves it there.
        widest = std::max(widest, cell->minWidth());
    }
}

// Run it once every row has been through `calcuclateColumnSize`, or a wider cell found later
// leaves this one too narrow.
void RyItemRendererDataList::setColumnMinWidth(int column)
{
    if (Cell* cell = cellAt(column))
        cell->setMinWidth(_columns->at(column).minWidth);
}

} // namespace ry
