#pragma once

#include "ryCommonLibrary/tools/RowObject.h"
#include "ryComponents/tables/DataColumn.h"
#include "ryComponents/tables/RyItemRendererDataListCell.h"
#include "ryToolkit/layout/HGroup.h"

namespace ry {

/// One row of a table, with a cell for each column. An item without an `itemIndex` of 0 or more makes it the header.
///
/// A tap on the header sorts by that column, "DESC" first. A tap on any other row flips `selected` and dispatches a
/// bubbling `Event::SELECT`, and its information button a bubbling `OPEN_INFO`.
class RyItemRendererDataList : public RyItemRendererBase {
public:
    using Cell = RyItemRendererDataListCell;

    static constexpr EventType<Event> OPEN_INFO = Cell::OPEN_INFO;
    static constexpr int headerIndex = -1;

    SkinPart<HGroup> container{this, "container", Required};

    /// The cells of the two marker columns, and of all others. A marker column without a class gets ordinary cells.
    Class<Cell> selectionRenerer;
    Class<Cell> infoRenderer;
    Class<Cell> labelRenderer;

    /// Where the header writes the sort. It empties the property, writes the direction and then the property, so that
    /// a URL with both in it is never complete with only one of them new.
    XML sortPropertyXML;
    XML sortDirectionXML;
    /// Colours the row by one of its fields: `<listColors attribute="state"><open color="0xffcc00"/></listColors>`.
    XML listColorsXML;

    RyItemRendererDataList();

    /// Shows the item, or the titles when there is none.
    void init(const DataColumns& columns, const QJsonValue& item = {});

    /// Null for a column that the row has no cell for.
    Cell* cellAt(int column) const;
    /// The column of the cell in which the element lies, or -1.
    int columnOf(const DisplayObject* element) const;

    /// Sets `disabeld` on the cells that there are.
    void setDisabled(bool disabled);
    /// Shows the arrow on the columns of that field, and on no others.
    void setSort(const QString& field, const QString& direction);
    /// What the arrow shows. The field is empty until the first sort of these columns.
    const QString& sortField() const { return _sortField; }
    const QString& sortDirection() const { return _sortDirection; }

    /// The row's one element `item`; null without an item. A template fills it anew with the fields that it names.
    XML getDataXML(const XML& recordTemplate = {});

    /// The two halves of the width pass. The first raises the column's `minWidth` to what this row's cell needs, and
    /// the second gives that cell the column's.
    void calcuclateColumnSize(int column);
    void setColumnMinWidth(int column);

    void setCurrentState(State state) override;

protected:
    void dataChanged() override;
    void partAdded(const Part& part) override;

private:
    bool isHeader() const { return itemIndex() < 0; }
    void forEachCell(const std::function<void(Cell&, DataColumn&)>& visit) const;
    Class<Cell> cellClassFor(const DataColumn& column) const;
    void createCells();
    void addCell(const DataColumn& column);
    void showItem();
    void applyListColor();
    void cellTapped(Event& event);
    void sortBy(const Cell& cell);
    void relayInfo(Event& event);

    DataColumns _columns;
    XML _dataXML{"item"};
    QString _sortField;
    QString _sortDirection;
};

} // namespace ry
