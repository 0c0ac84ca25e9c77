/*
 * Fills one gallery page with two ways to show rows of vehicles. The first card gives a data-bound
 * table all its rows at once. The second drives a plain list by hand: the pager reports a change,
 * and a lambda cuts the matching slice out of the full array.
 */
#include "Page.h"
#include "Vehicles.h"
#include "ryComponents/lists/RyPager.h"
#include "ryComponents/tables/RyDataList.h"
#include "ryDynamicComponents/RyDCDataList.h"

namespace ry::gallery {
namespace {

// The two widths are shares of the list and add up to 100.
constexpr auto columnListStructure = R"(
    <structure>
        <processListData>
            <plate percentWidth="30">Plate</plate>
            <owner.name percentWidth="70">NAME</owner.name>
        </processListData>
    </structure>)";

void showTable(Page& page)
{
    Card& card =
        page.card("Table field", "10,000 rows, some late and some blocked. Whoever feeds it does the sorting.");
    auto* table = card.row<RyDCDataList>(With::height(390));
    table->init(&page.dataController, &page.uiController, XML("list"), vehicleTable());
    table->setDataProvider(vehicles(10'000));
}

void showColumnList(Page& page)
{
    constexpr int rowsPerPage = 3;
    const QJsonArray all = vehicles(14);
    Card& card = page.card("Column list and pager", "The two plain controls, which need no data layer.");
    auto* list = card.row<RyDataList>();
    // The parse result is dereferenced unchecked, so the literal has to stay well-formed.
    list->init(&page.uiController, {}, *XML::parse(columnListStructure));
    auto* pager = card.row<RyPager>();
    pager->setItemsPerPage(rowsPerPage);
    pager->setItemsTotal(static_cast<int>(all.size()));

    // The array is captured by value, as it must outlive this function. From start index 12, mid()
    // returns just the 2 rows left of 14.
    const auto showPage = [all, list, pager] {
        list->setDataProvider(QJsonArray::fromVariantList(all.toVariantList().mid(pager->startIndex(), rowsPerPage)));
    };
    pager->addEventListener(Event::CHANGE, list, showPage);
    // The listener runs only on a change, so the first page is shown by hand.
    showPage();
}

const Section tables(75, "Tables", [](Page& page) {
    showTable(page);
    showColumnList(page);
});

} // namespace
} // namespace ry::gallery
