#pragma once

#include "ryClasses/RyPopUp.h"
#include "ryCommonLibrary/tools/XMLListener.h"
#include "ryComponents/indicators/RyLoadingIndicator.h"
#include "ryDynamicComponents/RyDCDataList.h"
#include "ryDynamicComponents/RyDCPager.h"

namespace ry {

class ServerRequest;

/// Lets the user pick one row of a table. A tap on a row sets `selectedItem` and dispatches `Event::CLOSE`.
///
///     <search>
///         <label>VEHICLE</label>
///         <list autoSelect="true"><listData defaultSortProperty="plate"><plate>PLATE</plate></listData></list>
///         <pager><itemsPerPage>10</itemsPerPage></pager>
///         <dataProvider>https://host/vehicles?start=$search.pager.startIndex$&amp;by=$search.list.sortProperty$</dataProvider>
///     </search>
///
/// With `dataProvider` the server sorts and pages: it answers with the page in `data` and the number of all rows in
/// `totalCount`, and is asked again whenever the URL changes; a tap on a column's title goes back to the first page.
/// With `autoSelect` an only row is picked at once. Without `dataProvider`, call `setData` after `setStructureXML`.
class RyPopUpDataList : public RyPopUp, private XMLListener {
public:
    SkinPart<RyLabel> label{this, "label", Required};
    SkinPart<RyDCDataList> dataList{this, "dataList", Required};
    SkinPart<RyDCPager> pager{this, "pager", Required};
    SkinPart<RyButton> buttonCancel{this, "buttonCancel", Required};
    SkinPart<RyLoadingIndicator> itemLoading{this, "itemLoading"};

    /// The row that was picked last, with its position on the page in `itemIndex`.
    RowObject selectedItem;
    /// The nodes of the table and of the pager, for a URL that refers to them. Set them before the structure; they hold
    /// for one showing. The table's node keeps the record of the pick, and of no earlier one.
    XML listXML;
    XML pagerXML;
    /// Whether a request has failed since the structure was set.
    bool refresh = false;

    RyPopUpDataList();
    ~RyPopUpDataList() override;

    void setStructureXML(const XML& structure) override;
    /// Local rows, which the dialog cuts into pages. They keep their order until a tap on a column's title sorts them
    /// by that column, and the first page shows.
    void setData(const QJsonArray& rows);
    /// Asks the server, in place of any earlier request. The URL is a dynamic string, and needs the controllers.
    void setDataProviderURL(const QString& url);
    void retryRequestDataProvider();

    void cancel() override;
    void destroy() override;

protected:
    void initStructure(const XML& structure) override;

private:
    void xmlNotification(const XMLChange& change) override;
    void watchSort(bool watches);
    void showFirstPage();
    void showPage();
    void showLoading(bool loading);
    void showAnswer();
    void pickSelected();
    void pick(const RowObject& row);
    void endShowing();

    std::unique_ptr<ServerRequest> _request;
    QJsonArray _localRows;
    std::vector<XML> _sortNodes; ///< Those of the table, while they are watched.
    bool _autoSelect = false;
    bool _awaitsAnswer = false; ///< From a structure until the user answers or the dialog is hidden.
};

} // namespace ry
