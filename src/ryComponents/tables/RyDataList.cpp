/*
 * Puts a header and a `DataTable` into one scroller and passes the table's events on as `SELECT`
 * or as an information dialog. The sort node is shared: `bindSort` finds or makes it, and
 * `setColumns` gives its two children to the new header, which writes taps into them. So `init`
 * settles the sort before the columns. Rows come later, with `setDataProvider`, from the classes
 * set by then.
 */
#include "ryComponents/tables/RyDataList.h"

#include "ryComponents/tables/RowXML.h"
#include "ryComponents/tables/StandardCells.h"
#include "ryComponents/tables/TableViewport.h"
#include "ryPlatform/classes/ClassRegistry.h"
#include "ryToolkit/layout/VGroup.h"

namespace ry {

namespace {

using Row = RyItemRendererDataList;

std::unique_ptr<Row> createRow(Class<Row> rowClass, Class<Row::Cell> labelCell, Class<Row::Cell> infoCell = {})
{
    auto row = rowClass ? rowClass.create() : std::make_unique<Row>();
    row->labelRenderer = labelCell;
    row->infoRenderer = infoCell;
    return row;
}

} // namespace

RyDataList::RyDataList()
    : headerLabelRenerer(Class<Row::Cell>::of<HeaderCell>())
    , labelRenderer(Class<Row::Cell>::of<DataCell>())
    , infoRenderer(Class<Row::Cell>::of<InfoCell>())
    , _content(addViewport<TableViewport>(Style::dynamicBorderColor("listColorBorder")))
    , _table(make<DataTable>())
{
    _table->showIn(*_content->container(), *_content);
    _table->addEventListener(TableEvent::ITEM_TOGGLED, this, [this] { dispatchEvent(Event::SELECT); });
    _table->addEventListener(TableEvent::INFO_REQUESTED, this, &RyDataList::showInformation);
}

void RyDataList::init(IUIController* uiController, const XML& data, const XML& structure)
{
    const XML columns = structure.child("processListData");
    bindSort(data, columns);
    _uiController = uiController;
    // Must be known before the columns are set, as `setColumnsAsXML` reads it to decide on the
    // extra column.
    _hasInfoColumn = structure.flag("info");
    _infoTemplate = structure.child("infoPopUpData");
    setColumnsAsXML(columns.children());
}

void RyDataList::bindSort(const XML& data, const XML& columns)
{
    _sort = data.child("sort");
    for (const XML& sort : data.children("sort")) {
        if (sort != _sort)
            sort.remove();
    }
    // A sort that the data already has wins over the structure's defaults.
    if (_sort)
        return;
    _sort = XML("sort", {XML("property", columns.attribute("defaultSortProperty")),
                         XML("direction", columns.attribute("defaultSortDirection"))});
    // Without a data node the sort lives on in `_sort` alone, and the header still writes to it.
    if (data)
        data.append(_sort);
}

void RyDataList::setColumnsAsXML(const std::vector<XML>& elements)
{
    auto columns = std::make_shared<std::vector<DataColumn>>();
    std::ranges::transform(elements, std::back_inserter(*columns), &DataColumn::of);
    if (_hasInfoColumn)
        columns->push_back(DataColumn::marker(DataColumn::infoMarker));
    setColumns(std::move(columns));
}

void RyDataList::setColumns(DataColumns columns)
{
    _table->setHeader(nullptr);
    _table->setColumns(std::move(columns));

    _header = createRow(headerRowRenderer, headerLabelRenerer).release();
    _content->setHeader(_header);
    applyTheme(*_header);
    // The header needs both nodes, since `sortBy` writes nothing when either is null.
    if (_sort) {
        _header->sortPropertyXML = _sort.ensureChild("property");
        _header->sortDirectionXML = _sort.ensureChild("direction");
    }
    _table->setHeader(_header);
}

void RyDataList::setDataProvider(const QJsonArray& items)
{
    // The bind copies the three classes as they are now, so changing them later has no effect
    // until the next call.
    _table->setRowFactory(std::bind(createRow, rowRenderer, labelRenderer, infoRenderer));
    _table->setItems(items);
}

void RyDataList::measure()
{
    RyScroller::measure();
    // With 900 measured and 600 of it beyond a screenful, 300 is asked for.
    setMeasuredSize(measuredSize() - QSizeF(0, _table->surplusHeight()));
}

void RyDataList::showInformation(const TableEvent& request)
{
    if (!_infoTemplate || !_uiController)
        return;
    const XML structure = rows::informationOn(_table->itemAt(request.index), _infoTemplate);
    if (IRyPopUp* dialog = _infoDialog.show(*_uiController, ClassRegistry::instance().find<RyPopUp>(infoDialogName))) {
        _infoDialog.stayOpenOnClose();
        dialog->setStructureXML(structure);
    }
}

} // namespace ry
