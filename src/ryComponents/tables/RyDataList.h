#pragma once

#include "ryCommonLibrary/tools/PopUpOpener.h"
#include "ryComponents/scrolling/RyScroller.h"
#include "ryComponents/tables/DataTable.h"

namespace ry {

class TableViewport;

/// A table that is no form field: it keeps its sort in a node, and its selection to itself.
///
///     <structure info="true">
///         <processListData defaultSortProperty="plate" defaultSortDirection="ASC">
///             <plate percentWidth="30">PLATE</plate>
///             <owner.name percentWidth="70">OWNER</owner.name>
///         </processListData>
///         <infoPopUpData><owner.phone>PHONE</owner.phone></infoPopUpData>
///     </structure>
///
/// Dispatches `Event::SELECT` when the user has selected or deselected a row.
class RyDataList : public RyScroller {
public:
    /// The name under which the application registers the dialog that shows a row's information.
    static constexpr QLatin1String infoDialogName{"ryPopUps::RyPopUpInfoList"};

    /// These two take effect with the next columns. Without a row class the rows are plain ones.
    Class<RyItemRendererDataList> headerRowRenderer;
    Class<RyItemRendererDataListCell> headerLabelRenerer;
    /// These three take effect with the next items.
    Class<RyItemRendererDataList> rowRenderer;
    Class<RyItemRendererDataListCell> labelRenderer;
    Class<RyItemRendererDataListCell> infoRenderer;
    /// Free for the owner's use; the rows do not get it.
    Class<RyItemRendererDataListCell> selectionRenerer;

    RyDataList();

    /// Leaves the data node, which may be null, with exactly one child `sort`. A tap on the header writes its children
    /// `property` and `direction`; sorting the items is up to whoever watches them.
    void init(IUIController* uiController, const XML& data, const XML& structure);

    /// Adds the information column when the structure has asked for one.
    void setColumnsAsXML(const std::vector<XML>& elements);
    void setColumns(DataColumns columns);
    void setDataProvider(const QJsonArray& items);

    QJsonArray selectedData() const { return _table->selectedItems(); }
    void deselectAllItems() { _table->deselectAll(); }

    /// Null until there are columns.
    RyItemRendererDataList* headerRow() const { return _header; }
    const DataTable& table() const { return *_table; }

protected:
    void measure() override;

private:
    void bindSort(const XML& data, const XML& columns);
    void showInformation(const TableEvent& request);

    TableViewport* _content;
    DataTable* _table;
    Weak<RyItemRendererDataList> _header;
    Weak<IUIController> _uiController;
    PopUpOpener _infoDialog;
    XML _sort;
    XML _infoTemplate;
    bool _hasInfoColumn = false;
};

} // namespace ry
