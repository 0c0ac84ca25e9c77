#include "ryPopUps/RyPopUpDataList.h"

#include "ryCommonLibrary/dataStructures/DDataList.h"
#include "ryCommonLibrary/dataStructures/DPager.h"
#include "ryCommonLibrary/tools/RowOrder.h"
#include "ryCommonLibrary/tools/XMLMultipleNotifier.h"
#include "ryCommonLibrary/tools/server/ServerRequest.h"
#include "ryPlatform/Trace.h"

namespace ry {

namespace {

/// A number or a text that holds one; anything else counts as 0.
int countOf(const QJsonValue& value)
{
    const double count = value.isString() ? value.toString().toDouble() : value.toDouble();
    return count > 0 ? static_cast<int>(std::min<double>(count, std::numeric_limits<int>::max())) : 0;
}

} // namespace

RyPopUpDataList::RyPopUpDataList()
{
    useSkin("RyPopUpDataListSkin");
}

RyPopUpDataList::~RyPopUpDataList() = default;

void RyPopUpDataList::setStructureXML(const XML& structure)
{
    _localRows = {};
    _awaitsAnswer = true;
    refresh = false;
    RyPopUp::setStructureXML(structure);
}

void RyPopUpDataList::initStructure(const XML& structure)
{
    // A new skin for the hidden dialog must not ask the server again.
    if (!structure || !_awaitsAnswer)
        return;
    _request.reset();
    showLoading(false);

    // The table knows only of its own last pick. One from a stored file would stay, and be read in place of the next.
    for (const XML& record : DDataList(listXML).selectedItems())
        record.remove();

    const XML list = structure.child("list");
    const XML paging = structure.child("pager");
    // Both get a structure even where there is none, so that nothing is left of the last showing.
    watchSort(false);
    dataList->init(dataController, uiController, listXML ? listXML : XML("list"), list ? list : XML("list"));
    watchSort(true);
    pager->init(dataController, uiController, pagerXML ? pagerXML : XML("pager"), paging ? paging : XML("pager"));
    dataList->fillUpItemCount = paging.child("itemsPerPage").toInt();
    dataList->addEventListener(Event::SELECT, this, &RyPopUpDataList::pickSelected);
    pager->addEventListener(Event::CHANGE, this, &RyPopUpDataList::showPage);
    _autoSelect = list.flag("autoSelect");
    label->setText(structure.child("label").text());

    showFirstPage();
    if (const XML url = structure.child("dataProvider"))
        setDataProviderURL(url.text());
}

// The sort

void RyPopUpDataList::watchSort(bool watches)
{
    for (const XML& node : std::exchange(_sortNodes, {}))
        XMLMultipleNotifier::unwatchXML(node, this);
    if (!watches)
        return;
    const XML list = dataList->dataXML();
    _sortNodes = {list.child("sortProperty"), list.child("sortDirection")};
    for (const XML& node : _sortNodes)
        XMLMultipleNotifier::watchXML(node, this);
}

/// The header writes a new sort as three changes: the property emptied, the direction, the property again.
void RyPopUpDataList::xmlNotification(const XMLChange& change)
{
    if (change.type != XMLChange::Type::TextSet)
        return;
    // The first change turns the page, while the URL of a server still lacks the property, so it asks but once.
    if (_request) {
        pager->setStartIndex(0);
        return;
    }
    const DDataList sort(dataList->dataXML());
    if (sort.sortProperty().isEmpty())
        return;
    rows::sortBy(_localRows, sort.sortProperty(), sort.sortDirection() == "DESC");
    showFirstPage();
}

// Local rows

void RyPopUpDataList::setData(const QJsonArray& rows)
{
    _localRows = rows::objectsOf(rows);
    if (childrenReady())
        showFirstPage();
}

void RyPopUpDataList::showFirstPage()
{
    pager->setStartIndex(0);
    pager->setItemsTotal(static_cast<int>(_localRows.size()));
    showPage();
}

void RyPopUpDataList::showPage()
{
    if (_request)
        return;
    const DPager position(pager->dataXML());
    const qsizetype first = std::max(position.startIndex(), 0);
    // Without a page size the pager counts one page, which must then hold every row.
    const qsizetype end = position.itemsPerPage() > 0 ? first + position.itemsPerPage() : _localRows.size();
    QJsonArray page;
    for (qsizetype index = first; index < std::min(end, _localRows.size()); ++index)
        page.append(_localRows.at(index));
    dataList->setDataProvider(page);
}

// Rows from the server

void RyPopUpDataList::setDataProviderURL(const QString& url)
{
    if (!dataController)
        return trace("A list picker cannot ask the server before initControllers.");
    _request = std::make_unique<ServerRequest>(url, dataController, uiController, /*autoRequest=*/true);
    _request->addEventListener(Event::CLEAR, this, [this] { showLoading(true); });
    _request->addEventListener(Event::COMPLETE, this, &RyPopUpDataList::showAnswer);
    _request->addEventListener(ErrorEvent::ERROR, this, [this] { refresh = true; });
    _request->makeRequest();
}

void RyPopUpDataList::retryRequestDataProvider()
{
    if (_request)
        _request->makeRequest();
}

void RyPopUpDataList::showLoading(bool loading)
{
    if (itemLoading)
        itemLoading->setVisible(loading);
}

void RyPopUpDataList::showAnswer()
{
    if (!childrenReady())
        return;
    // A smaller total turns the page, which asks again and clears the request's answer.
    const QJsonArray page = rows::objectsOf(_request->data()[u"data"].toArray());
    const int total = countOf(_request->data()[u"totalCount"]);

    showLoading(false);
    dataList->setDataProvider(page);
    pager->setItemsTotal(total);
    if (_autoSelect && total == 1 && !page.isEmpty())
        pick(dataList->table().itemAt(0));
}

// The answer

void RyPopUpDataList::pickSelected()
{
    if (const QJsonArray selected = dataList->selectedData(); !selected.isEmpty())
        pick(selected.first().toObject());
}

void RyPopUpDataList::pick(const RowObject& row)
{
    selectedItem = row;
    endShowing();
    close();
}

void RyPopUpDataList::cancel()
{
    endShowing();
    RyPopUp::cancel();
}

void RyPopUpDataList::destroy()
{
    endShowing();
    // Turning the page would clear the selection, and so take the pick's record out of the opener's node.
    if (pager)
        pager->removeEventListeners(Event::CHANGE, this);
    // The next opener may bring none, and must not write into this one's.
    listXML = pagerXML = XML();
}

void RyPopUpDataList::endShowing()
{
    _awaitsAnswer = false;
    _request.reset();
    watchSort(false);
}

} // namespace ry
