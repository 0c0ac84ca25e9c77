#pragma once

#include "ryClasses/RyDynamicComponent.h"
#include "ryCommonLibrary/tools/PopUpOpener.h"
#include "ryComponents/scrolling/RyScroller.h"
#include "ryComponents/tables/DataTable.h"

#include <map>

namespace ry {

/// The table field. It shows the rows that it is given, and keeps in its node (a `DDataList`) what the user has chosen:
/// the sort, and a record for each selected row. It does not sort, filter or fetch rows itself.
///
///     <vehicles multipleSelection="true">
///         <listData defaultSortProperty="plate" defaultSortDirection="ASC">
///             <plate percentWidth="30">PLATE</plate>
///             <order.due percentWidth="70" translation="true" dayVisible="true">DUE</order.due>
///         </listData>
///         <selectionData><id/><plate/></selectionData>
///         <infoData buttonCall="CALL" warningLabel="CALL" warningMessage="SURE">
///             <owner.phone>PHONE</owner.phone>
///             <insured translation="true">INSURED</insured>
///         </infoData>
///         <listColors attribute="state"><late>0xffcccc</late><done>indexColor1</done></listColors>
///     </vehicles>
///
/// A line of `infoData` takes `translation`, `dayVisible` and `timeVisible` as a column does.
///
/// A row whose field `blocked` is set cannot be selected. A confirmed call from a row's information dialog adds the
/// row's record as an `infoItem` and removes it again at once, for the node's watchers to act on.
///
/// Dispatches `Event::SELECT` when the user has selected or deselected a row, after the node has been written.
class RyDCDataList : public RyDynamicComponent {
public:
    /// Lies within the scroller. The rows come after whatever the skin has put there.
    SkinPart<Group> container{this, "container", Required};
    SkinPart<RyScroller> scroller{this, "scroller", Required};
    SkinFactory<RyItemRendererDataList> rowRenderer{this, "rowRenderer", Required};
    SkinPart<RyItemRendererDataList> headerRow{this, "headerRow"};

    /// From the next rows on, blank ones fill the table up to this many.
    int fillUpItemCount = 0;

    RyDCDataList();

    /// Replaces the columns, adding the marker columns that the structure has asked for, and clears the selection.
    void setColumnsAsXML(const std::vector<XML>& elements);

    /// Setting the rows clears the selection and scrolls to the top. Entries that are no objects are left out.
    QJsonArray dataProvider() const { return _table->items(); }
    void setDataProvider(const QJsonArray& rows);

    /// In the order of the rows.
    QJsonArray selectedData() const { return _table->selectedItems(); }
    /// Removes their records too, and dispatches nothing.
    void deselectAllItems();

    const DataTable& table() const { return *_table; }

    void refreshSkin(IDynamicSkinManager& manager) override;
    /// Also hides the field's dialogs, if they are open.
    void destroy() override;

protected:
    void build(const XML& structure) override;
    void loadValue() override;
    void skinAttached() override;
    void partRemoved(const Part& part) override;
    void measure() override;

private:
    void recordSelection(const TableEvent& toggle);
    void showInformation(const TableEvent& request);
    void confirmCall(const XML& record);
    void announceCall(const XML& record);
    void endInformation(const XML& record);

    DataTable* _table;
    std::map<int, XML> _selectionRecords; ///< By the index of their rows.
    XML _selectionTemplate;
    XML _infoTemplate;
    XML _listColors;
    bool _multipleSelection = false;
    PopUpOpener _infoDialog;
    PopUpOpener _confirmation;
};

} // namespace ry
