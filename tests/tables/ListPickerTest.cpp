/*
 * Checks the pop-up that offers rows page by page and answers with the one tapped. It gets its
 * rows either whole, and then cuts and sorts them itself, or one page at a time from a loopback
 * server, whose address is filled in from the pager and list nodes. A tap on a title or a pager
 * button changes the page or the sort, and with server data this leads to a new request. Hiding
 * the dialog does not end it: the next opening uses the same object, so the tests also check what
 * carries over.
 */
#include "ryDynamicSkins/Default/skinClasses/popUps/RyPopUpDataListSkin.h"
#include "ryPopUps/RyPopUpDataList.h"
#include "ryPopUps/RyPopUpError.h"
#include "support/LoopbackServer.h"
#include "tables/Tables.h"

#include <QJsonDocument>

namespace ry::test {
namespace {

using Reply = LoopbackServer::Reply;

XML pickerStructure(int pageSize = 10)
{
    return parsed(QString(R"(
        <search>
            <label>Vehicle</label>
            <list autoSelect="true">
                <listData defaultSortProperty="plate" defaultSortDirection="ASC">
                    <plate percentWidth="30">Plate</plate>
                    <owner.name percentWidth="70">Owner</owner.name>
                </listData>
                <selectionData><id/></selectionData>
            </list>
            <pager><itemsPerPage>%1</itemsPerPage></pager>
        </search>)")
                      .arg(pageSize));
}

QByteArray answer(const QJsonValue& data, const QJsonValue& totalCount)
{
    return QJsonDocument(QJsonObject{{"data", data}, {"totalCount", totalCount}}).toJson();
}

class ListPicker : public testing::Test {
protected:
    void openLocal(const QJsonArray& rows, int pageSize = 10)
    {
        picker = static_cast<RyPopUpDataList*>(shell.ui.showPopUp(dialogClass));
        picker->setStructureXML(pickerStructure(pageSize));
        picker->setData(rows);
        shell.settle();
    }

    void openOnServer()
    {
        // The address goes in as a child of the structure. Its parts between dollar signs stand
        // for values in the form's nodes, so the first request reads start=0, by=plate and
        // order=ASC.
        const XML structure = pickerStructure();
        structure.append(XML("dataProvider", server.url("/v?start=$form.pager.startIndex$&by=$form.list.sortProperty$"
                                                        "&order=$form.list.sortDirection$")));
        picker = static_cast<RyPopUpDataList*>(shell.ui.showPopUp(dialogClass));
        // Controllers and nodes are set before the structure, because the structure brings the
        // address, and a request needs both.
        picker->initControllers(&shell.data, &shell.ui);
        picker->listXML = shell.node("list");
        picker->pagerXML = shell.node("pager");
        picker->setStructureXML(structure);
    }

    void serveVehicles(int total)
    {
        server.serve("/v", [total](const LoopbackServer::Request& request) {
            // The last page is shorter: with 23 in total, start 20 yields min(10, 3) = 3 rows,
            // numbered from 20.
            const int start = request.query["start"].toInt();
            return Reply{.body = answer(vehicles(std::min(10, total - start), start), total)};
        });
    }

    [[nodiscard]] bool loads()
    {
        // The loading sign stands for the request in progress; false means that it was still
        // visible when the wait ended.
        const bool loaded = waitUntil([this] { return !picker->itemLoading->visible(); });
        shell.settle();
        return loaded;
    }

    RyItemRendererDataList* row(int index) const { return picker->dataList->table().rowAt(index); }
    RyPager& pager() const { return *picker->pager->pager; }
    // Joins the pager's label and the first row, as in "2 / 3: P-10|Owner 10", so one comparison
    // shows that both moved together.
    QString page() const { return pager().label->text() + ": " + textOf(row(0)); }

    const Class<RyPopUp> dialogClass = Class<RyPopUp>::of<RyPopUpDataList>();
    LoopbackServer server;
    Shell shell;
    RyPopUpDataList* picker = nullptr;
};

TEST_F(ListPicker, CutsLocalRowsIntoPagesOfOneSizeAndAnswersWithTheRowTapped)
{
    openLocal(vehicles(23));
    EventLog events(*picker, Event::CLOSE, Event::CANCEL);
    const QSizeF box = picker->innerGroup->size();
    EXPECT_EQ(page(), "1 / 3: P-0|Owner 0");
    shell.tap(pager().buttonLast);
    EXPECT_EQ(page(), "3 / 3: P-20|Owner 20");
    // The three records of the last page are filled up with blank rows to ten, which keeps the box
    // at one size.
    EXPECT_EQ(textOf(row(9)), "|");
    EXPECT_EQ(picker->innerGroup->size(), box);
    shell.saveScreenshot("picker");

    // Row 3 is the first blank one here, and tapping it picks nothing.
    shell.tap(row(3));
    EXPECT_EQ(events.take(), QStringList());
    shell.tap(row(2));
    EXPECT_EQ(events.take(), QStringList{"close"});
    EXPECT_EQ(picker->selectedItem["plate"], "P-22");
    // The index counts within the page: P-22 is the third row of page 3.
    EXPECT_EQ(picker->selectedItem["itemIndex"], 2);

    shell.ui.hidePopUp(dialogClass);
    // A page size of 0 turns paging off, so all 25 rows are in the table at once.
    openLocal(vehicles(25), 0);
    EXPECT_EQ(picker->dataList->dataProvider().size(), 25);
    shell.tap(picker->buttonCancel);
    // The log was attached before the dialog was hidden and still hears it, as the same object is
    // shown again.
    EXPECT_EQ(events.take(), QStringList{"cancel"});
}

TEST_F(ListPicker, ATapOnATitleSortsLocalRowsNumbersAsNumbersAndDatesAsDates)
{
    const XML structure = parsed(R"(
        <search>
            <list>
                <listData defaultSortProperty="name" defaultSortDirection="ASC">
                    <name percentWidth="40">Name</name>
                    <count percentWidth="20">Count</count>
                    <due percentWidth="40">Due</due>
                </listData>
            </list>
            <pager><itemsPerPage>2</itemsPerPage></pager>
        </search>)");
    // The time zones make the order of the dates differ from the order of their texts. In UTC, a
    // is at 23:45, b 10 at 00:00 and B 9 at 00:30, whereas as text B 9 would come first. Counts
    // mix strings with a number, and c lacks both fields.
    const QJsonArray rows = QJsonDocument::fromJson(R"([
        {"name": "b 10", "count": "9", "due": "2030-03-05T01:00:00+0100"},
        {"name": "B 9", "count": 100, "due": "2030-03-04T23:30:00-0100"},
        {"name": "a", "count": "10", "due": "2030-03-04T23:45:00+0000"},
        {"name": "c"}])")
                                .array();
    picker = static_cast<RyPopUpDataList*>(shell.ui.showPopUp(dialogClass));
    picker->setStructureXML(structure);
    picker->setData(rows);
    shell.settle();
    // The default sort is not applied to local rows: they keep the order they were given in until
    // a title is tapped.
    EXPECT_EQ(page(), "1 / 2: b 10|9|2030-03-05T01:00:00+0100");
    const auto firstColumnAfterTapOn = [this](int column) {
        shell.tap(picker->dataList->headerRow->cellAt(column));
        QStringList names;
        for (int index = 0; index < 2; ++index)
            names << row(index)->cellAt(0)->labelText->text();
        shell.tap(pager().buttonNext);
        for (int index = 0; index < 2; ++index)
            names << row(index)->cellAt(0)->labelText->text();
        shell.tap(pager().buttonFirst);
        return names.join(',');
    };

    // Starts on page 2, so the names read below are right only if sorting goes back to page 1.
    shell.tap(pager().buttonNext);
    // Descending by number gives 100, 10, 9 and then the row without a count; ascending puts that
    // row first.
    EXPECT_EQ(firstColumnAfterTapOn(1), "B 9,a,b 10,c");
    EXPECT_EQ(firstColumnAfterTapOn(1), "c,b 10,a,B 9");
    EXPECT_EQ(firstColumnAfterTapOn(2), "B 9,b 10,a,c");
    // Names compare without regard to case and with their digits as numbers, so b 10 ranks above B
    // 9.
    EXPECT_EQ(firstColumnAfterTapOn(0), "c,b 10,B 9,a");
    EXPECT_EQ(firstColumnAfterTapOn(0), "a,B 9,b 10,c");
    EXPECT_EQ(picker->dataList->dataXML().child("sortDirection").text(), "ASC");
}

TEST_F(ListPicker, KeepsLocalRowsThroughANewSkinAndItsTextSizeOnAPhone)
{
    class OtherSkin : public RyPopUpDataListSkin {};

    openLocal(vehicles(23));
    picker->setStyle(Style::dynamicSkin, {});
    picker->setStyle(Style::defaultSkin, Class<Skin>::of<OtherSkin>());
    shell.ui.refreshUI();
    for (const QSizeF screen : {QSizeF(800, 480), QSizeF(480, 800)}) {
        shell.stage.resizeWindow(screen);
        shell.settle();
        EXPECT_EQ(page(), "1 / 3: P-0|Owner 0");
        // A scale of 1 means that the dialog fits a small screen without its text being shrunk.
        EXPECT_EQ(picker->innerGroup->scale(), 1);
        shell.saveScreenshot(QString("picker-%1").arg(screen.width()));
    }
}

TEST_F(ListPicker, AsksTheServerOnceForEachPageAndSortUntilItIsAnswered)
{
    serveVehicles(23);
    openOnServer();
    ASSERT_TRUE(loads());
    shell.tap(pager().buttonNext);
    ASSERT_TRUE(loads());
    EXPECT_EQ(page(), "2 / 3: P-10|Owner 10");
    shell.tap(picker->dataList->headerRow->cellAt(1));
    ASSERT_TRUE(loads());
    EXPECT_EQ(page(), "1 / 3: P-0|Owner 0");
    // One request for each action, and a new sort starts again from row 0, not from the page that
    // was open.
    EXPECT_EQ(server.takeTargets(), (QStringList{"/v?start=0&by=plate&order=ASC", "/v?start=10&by=plate&order=ASC",
                                                 "/v?start=0&by=owner.name&order=DESC"}));

    // The total shrinks below the page that is asked for.
    serveVehicles(4);
    shell.tap(pager().buttonNext);
    ASSERT_TRUE(loads());
    // With 4 rows in total there is no page at 10. The picker has to fall back to the first page,
    // whose rows only an answer for start 0 can bring.
    EXPECT_EQ(page(), "1 / 1: P-0|Owner 0");

    shell.tap(row(3));
    EXPECT_EQ(picker->selectedItem["id"], 3);
    // Once a row is picked, a change of the node no longer starts a request.
    shell.node("pager").child("startIndex").setText("10");
    EXPECT_FALSE(picker->itemLoading->visible());
}

TEST_F(ListPicker, TheRecordOfAPickStaysInItsNodeUntilThatNodeIsPickedForAgain)
{
    serveVehicles(23);
    openOnServer();
    ASSERT_TRUE(loads());
    shell.tap(pager().buttonNext);
    ASSERT_TRUE(loads());
    shell.tap(row(0));
    shell.ui.hidePopUp(dialogClass);

    openLocal(vehicles(3));
    // The local opening was given no node, so it leaves the record of the earlier pick alone.
    EXPECT_EQ(shell.node("list").children("selectedItem").size(), 1);
    shell.ui.hidePopUp(dialogClass);

    openOnServer();
    ASSERT_TRUE(loads());
    shell.tap(row(4));
    // Only the new record is there: the pick replaces the earlier one and does not add to it.
    EXPECT_EQ(recordsIn(shell.node("list"), "selectedItem"), QStringList{"4"});
}

TEST_F(ListPicker, ASlowOlderAnswerNeverReplacesANewerOne)
{
    server.serve("/v", [](const LoopbackServer::Request& request) {
        const int start = request.query["start"].toInt();
        // Just the answer for start 10 is held back, until the server is released.
        return Reply{.body = answer(vehicles(10, start), 30),
                     .fault = start == 10 ? LoopbackServer::Fault::Stall : LoopbackServer::Fault::None};
    });
    openOnServer();
    ASSERT_TRUE(loads());
    shell.tap(pager().buttonNext);
    ASSERT_TRUE(waitUntil([this] { return server.requests().size() == 2; }));
    shell.saveScreenshot("picker-loading");
    // Asks for a third page while the second is still pending, so the older answer is let go only
    // after the newer request has been made.
    picker->pager->setStartIndex(20);
    server.release();
    ASSERT_TRUE(loads());
    EXPECT_EQ(page(), "3 / 3: P-20|Owner 20");
}

TEST_F(ListPicker, PicksAnOnlyRowAtOnceAndSurvivesOddAnswers)
{
    const struct {
        QJsonValue data, totalCount;
        const char* page;
        bool picks;
    } cases[] = {
        {vehicles(2), 2, "1 / 1: P-0|Owner 0", false},   {vehicles(1, 7), "1", "1 / 1: P-7|Owner 7", true},
        {QJsonArray{"text", 3}, 1, "1 / 1: |", false},   {"no array", 35, "1 / 4: |", false},
        {vehicles(12), -4, "1 / 1: P-0|Owner 0", false}, {vehicles(1), 1e30, "1 / 214748365: P-0|Owner 0", false},
    };
    for (const auto& odd : cases) {
        server.serve("/v", answer(odd.data, odd.totalCount));
        openOnServer();
        EventLog events(*picker, Event::CLOSE);
        ASSERT_TRUE(loads());
        EXPECT_EQ(page(), odd.page);
        EXPECT_EQ(events.names().size(), odd.picks) << odd.page;
        shell.ui.hidePopUp(dialogClass);
    }
    // Only the second case picked a row. Its item is still there after four more openings that
    // picked nothing.
    EXPECT_EQ(picker->selectedItem["id"], 7);
}

TEST_F(ListPicker, AUrlWithoutControllersIsRefused)
{
    TraceLog traces;
    openLocal({});
    picker->initControllers(nullptr, nullptr);
    picker->setDataProviderURL(server.url("/v"));
    // Without controllers no request can be made; the trace names the call that has to come first.
    EXPECT_TRUE(traces.contains("initControllers"));
}

TEST_F(ListPicker, AFailedRequestLeavesAWayOutAndNothingForTheNextOpener)
{
    server.serve("/v", Reply{.body = "down", .status = 500});
    openOnServer();
    ASSERT_TRUE(waitUntil([this] { return picker->refresh; }));
    shell.tap(shell.front<RyPopUpError>()->buttonCancel);
    // Closing the error does not end the loading state, so the dialog's own cancel button has to
    // work while the sign is visible.
    EXPECT_TRUE(picker->itemLoading->visible());
    EventLog events(*picker, Event::CANCEL);
    shell.tap(picker->buttonCancel);
    EXPECT_EQ(events.take(), QStringList{"cancel"});
    shell.ui.hidePopUp(dialogClass);

    openLocal(vehicles(23));
    shell.tap(pager().buttonNext);
    EXPECT_EQ(page(), "2 / 3: P-10|Owner 10");
    // Paging through local rows leaves the node of the earlier server opening untouched, although
    // the picker is the same object.
    EXPECT_EQ(shell.node("pager").child("startIndex").text(), "0");
}

} // namespace
} // namespace ry::test
