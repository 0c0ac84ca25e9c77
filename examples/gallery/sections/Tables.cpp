#include "Page.h"
#include "ryComponents/tables/RyDataList.h"
#include "ryPopUps/RyPopUpDataList.h"

namespace ry::gallery {
namespace {

constexpr auto tableStructure = R"(
    <list>
        <listData>
            <plate percentWidth="20">Plate</plate>
            <owner.name percentWidth="40">NAME</owner.name>
            <due percentWidth="20" translation="true" dayVisible="true">Due</due>
            <paid percentWidth="20" translation="true">Paid</paid>
        </listData>
        <selectionData><plate/></selectionData>
        <infoData buttonCall="Call the owner" warningLabel="Call the owner" warningMessage="Place the call now?">
            <owner.name>NAME</owner.name>
            <owner.address>Address</owner.address>
            <due dayVisible="true" timeVisible="true">Due</due>
        </infoData>
        <listColors attribute="state"><late>0xffd9d4</late></listColors>
    </list>)";

constexpr auto columnListStructure = R"(
    <structure>
        <processListData>
            <plate percentWidth="30">Plate</plate>
            <owner.name percentWidth="70">NAME</owner.name>
        </processListData>
    </structure>)";

QJsonArray vehicles(int count)
{
    const QStringList owners{"Ada Berg", "Jonas Lindqvist", "Mira Okafor", "Teo Valdez", "Northside Couriers"};
    QJsonArray rows;
    for (int index = 0; index < count; ++index) {
        rows.append(RowObject{
            {"plate", QString("QV-%1").arg(1000 + index)},
            {"owner", RowObject{{"name", owners[index % owners.size()]},
                                {"address", QString("%1 Harbour Lane, Eastwick Industrial Estate").arg(index + 1)}}},
            {"due", QString("2030-03-%1T09:30:00+0100").arg(10 + index % 19)},
            {"paid", index % 3 == 0 ? "NO" : "YES"},
            {"state", index % 7 == 1 ? "late" : "open"},
            {"blocked", index % 11 == 3},
        });
    }
    return rows;
}

void showTable(Page& page)
{
    Card& card =
        page.card("Table field", "10,000 rows, some late and some blocked. Whoever feeds it does the sorting.");
    auto* table = card.row<RyDCDataList>(With::height(390));
    table->init(&page.dataController, &page.uiController, XML("list"), *XML::parse(tableStructure));
    table->setDataProvider(vehicles(10'000));
}

void showPicker(Page& page)
{
    Card& card = page.card("List picker", "A dialog that pages through local rows or the server's.");
    auto* button =
        card.sample<RyButton>("43 local rows", With::label("Pick a vehicle"), Style::dynamicIcon("UI_Search"));
    button->addEventListener(MouseEvent::CLICK, button, [button, &page, opener = std::make_shared<PopUpOpener>()] {
        auto* picker = opener->show<RyPopUpDataList>(page.uiController, [button](RyPopUpDataList& answered) {
            button->setLabel(answered.selectedItem["plate"].toString());
        });
        picker->initControllers(&page.dataController, &page.uiController);
        picker->setStructureXML(XML("search", {XML("label", "Vehicles"), *XML::parse(tableStructure),
                                               XML("pager", {XML("itemsPerPage", "10")})}));
        picker->setData(vehicles(43));
    });
}

void showColumnList(Page& page)
{
    constexpr int rowsPerPage = 3;
    const QJsonArray all = vehicles(14);
    Card& card = page.card("Column list and pager", "The two plain controls, which need no data layer.");
    auto* list = card.row<RyDataList>();
    list->init(&page.uiController, {}, *XML::parse(columnListStructure));
    auto* pager = card.row<RyPager>();
    pager->setItemsPerPage(rowsPerPage);
    pager->setItemsTotal(static_cast<int>(all.size()));

    const auto showPage = [all, list, pager] {
        list->setDataProvider(QJsonArray::fromVariantList(all.toVariantList().mid(pager->startIndex(), rowsPerPage)));
    };
    pager->addEventListener(Event::CHANGE, list, showPage);
    showPage();
}

const Section tables(75, "Tables", [](Page& page) {
    showTable(page);
    showPicker(page);
    showColumnList(page);
});

} // namespace
} // namespace ry::gallery
