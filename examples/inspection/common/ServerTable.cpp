/*
 * Shows server data page by page, with a list above a pager. A request built from the structure's
 * URL fetches the rows, and each answer passes through showPage() to both controls. Turning the
 * page leads to the next request, so data and control run in a circle.
 */
#include "common/ServerTable.h"

#include "ryCommonLibrary/tools/server/ServerRequest.h"
#include "ryDynamicComponents/RyDCDataList.h"
#include "ryDynamicComponents/RyDCPager.h"
#include "ryToolkit/display/With.h"

using namespace ry;

namespace inspection {

ServerTable::ServerTable()
    : _list(add<RyDCDataList>("list", With::fullWidth, With::minWidth(0), Style::dynamicFontSize(19)))
    , _pager(add<RyDCPager>("pages", With::fullWidth))
{
}

// Defined here, where ServerRequest is a complete type, as deleting it through a unique_ptr
// requires.
ServerTable::~ServerTable() = default;

void ServerTable::init(IDataController& data, IUIController& ui, const XML& node, const XML& structure)
{
    // Taken from the pager's entry, so that list and pager agree on the page size.
    _list->fillUpItemCount = structure.child("pager").child("itemsPerPage").toInt();
    _list->init(&data, &ui, node.ensureChild("list"), structure.child("list"));
    _pager->init(&data, &ui, node.ensureChild("pager"), structure.child("pager"));
    _list->setDataProvider({});

    _request =
        std::make_unique<ServerRequest>(structure.child("dataProvider").text(), &data, &ui, /*autoRequest=*/true);
    _request->addEventListener(Event::COMPLETE, this, &ServerTable::showPage);
    _request->addEventListener(ErrorEvent::ERROR, this, [this] { _list->setDataProvider({}); });
    _request->addEventListener(Event::CLEAR, this, [this] {
        // The old page stays until the next one is there, unless none will come.
        if (_request->currentURL().isEmpty())
            showPage();
    });
    // The first request is made by hand, once all listeners are in place. An empty URL means there
    // is nothing to ask, and the list stays empty.
    if (!_request->currentURL().isEmpty())
        _request->makeRequest();
}

void ServerTable::showPage()
{
    // A smaller total turns the page, which asks again and clears the answer.
    const ServerAnswer answer = _request->data();
    // The rows go in before the total, so that a page turn set off by the total comes after them.
    _list->setDataProvider(answer[u"data"].toArray());
    _pager->setItemsTotal(answer[u"totalCount"].toInt());
}

} // namespace inspection
