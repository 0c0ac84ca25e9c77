/*
 * Checks the list field through its node, its pixels and its events. The fixture adds a field
 * built from a structure and gives it rows; taps and clicks then write the sort, the selected
 * records and the short-lived call record into the node, where recordsIn or a History reads them.
 * Row elements exist only around the visible part of the table and are used again for other
 * records, so several tests scroll away or replace the rows and check that nothing of the former
 * record remains. Steps within a test build on each other.
 */
#include "ryCommonLibrary/tools/XMLMultipleNotifier.h"
#include "ryDynamicComponents/RyDCDataList.h"
#include "ryDynamicSkins/Default/skinClasses/fields/RyDCDataListSkin.h"
#include "ryPopUps/RyPopUpInfoList.h"
#include "ryPopUps/RyPopUpOK.h"
#include "support/Languages.h"
#include "support/ScriptedDevice.h"
#include "tables/Tables.h"

#include <QJsonDocument>

namespace ry::test {
namespace {

constexpr auto plainTable = R"(
    <list>
        <listData defaultSortProperty="plate" defaultSortDirection="ASC">
            <plate percentWidth="30">Plate</plate>
            <owner.name percentWidth="70">Owner</owner.name>
        </listData>
        <selectionData><id/><plate/></selectionData>
    </list>)";

// The answer column appears twice, raw and translated, to tell the two apart. The listColors
// element maps a value of state to a colour, given either as a hex number or as the name of a
// style: late gives 0xffcccc, and done gives listColorInfo, which the first test sees as 0x33aa33.
constexpr auto richTable = R"(
    <list multipleSelection="true">
        <listData>
            <plate percentWidth="30">NAME</plate>
            <answer percentWidth="20">Plain</answer>
            <answer percentWidth="20" translation="true">Translated</answer>
            <order.due percentWidth="30" translation="true" dayVisible="true">Due</order.due>
        </listData>
        <selectionData><id/><plate/></selectionData>
        <infoData buttonCall="OK" warningLabel="Call" warningMessage="Really?">
            <owner.name>NAME</owner.name>
            <order.due timeVisible="true" dayVisible="true">TIME</order.due>
            <note>Note</note>
            <missing>Missing</missing>
            <answer translation="true">Answer</answer>
            <plate translation="false">Plate</plate>
        </infoData>
        <listColors attribute="state"><late>0xffcccc</late><done>listColorInfo</done></listColors>
    </list>)";

// Seven entries, of which the text, the number and the null are no objects and get dropped. The
// four left have ids 0 to 3, equal to their row indexes. Row 2 is both blocked and late, which
// shows which of the two decides its colour.
QJsonArray richRows()
{
    return QJsonDocument::fromJson(R"([
        {"id": 0, "plate": "<b>A</b>", "answer": "YES", "order": {"due": "2030-03-05T14:30:00+0100"}, "note": "null",
         "owner": {"name": "Ada Berg"}, "state": "late"},
        "no object", 7, null,
        {"id": 1, "plate": "B", "answer": 0, "state": "done"},
        {"id": 2, "plate": "C", "blocked": 1, "state": "late"},
        {"id": 3, "plate": "D", "state": "other"}])")
        .array();
}

/// Notes what a node holds after each change.
class History : public XMLListener {
public:
    // Describes the node during each notification, so a state that lasts only until the next
    // change is recorded too.
    History(const XML& node, std::function<QString()> describe)
        : _describe(std::move(describe))
    {
        XMLMultipleNotifier::watchXML(node, this);
    }

    // Hands over the states and empties the list, so the next call returns only what happened
    // since.
    QStringList take() { return std::exchange(_states, {}); }
    void xmlNotification(const XMLChange&) override { _states << _describe(); }

private:
    std::function<QString()> _describe;
    QStringList _states;
};

class DataListField : public testing::Test {
protected:
    // The fill-up count is set before the rows arrive. It is a minimum number of rows: with 6,
    // four records are followed by blank rows 4 and 5, and there is no row 6.
    void show(const char* structure, const QJsonArray& rows, int fillUp = 0)
    {
        list = shell.addField<RyDCDataList>(node, parsed(structure));
        list->fillUpItemCount = fillUp;
        give(rows);
    }

    void give(const QJsonArray& rows)
    {
        list->setDataProvider(rows);
        shell.settle();
    }

    void scrollTo(qreal y)
    {
        list->scroller->viewport()->setVerticalScrollPosition(y);
        shell.settle();
    }

    // Null where the table has made no element for the index, either because the row is scrolled
    // out of view or because it lies past the end.
    RyItemRendererDataList* row(int index) const { return list->table().rowAt(index); }
    QRgb colorOf(int index) { return shell.pixel({row(index), {4, 4}}); }
    QStringList selection() const { return recordsIn(node, "selectedItem"); }

    TraceLog traces;
    Shell shell;
    XML node = shell.node("list");
    RyDCDataList* list = nullptr;
};

TEST_F(DataListField, CellsShowPathsTranslationsAndDatesAndRowsTheirColours)
{
    show(richTable, richRows(), 6);
    EXPECT_EQ(textOf(list->headerRow), "Selection|Name|Plain|Translated|Due|Info");
    // The empty first text is the marker column. Markup in a plate is shown literally, and the
    // date loses its time because the column asks only for the day.
    EXPECT_EQ(textOf(row(0)), "|<b>A</b>|YES|Yes|05.03.2030|(i)");
    // The answer of this row is the number 0, which shows as blank in both the raw and the
    // translated column.
    EXPECT_EQ(textOf(row(1)), "|B||||(i)");
    EXPECT_EQ(textOf(row(5)), "|||||(i)");
    EXPECT_EQ(row(6), nullptr);
    EXPECT_EQ(list->dataProvider().size(), 4);
    shell.saveScreenshot("table");

    const QList<QRgb> colors{colorOf(0), colorOf(1), colorOf(2), colorOf(3), colorOf(4)};
    // In order: late, done, blocked (which wins over late), a state without a colour of its own,
    // and a blank row. The last two take the plain stripes, 0xf2f3f7 for odd rows and 0xdddddd for
    // even ones.
    EXPECT_EQ(colors, (QList<QRgb>{0xffcccc, 0x33aa33, 0xcccccc, 0xf2f3f7, 0xdddddd}));
    shell.moveTo(row(0));
    EXPECT_EQ(colorOf(0), 0xf4e5c2u);
    shell.tap(row(1));
    // The tap elsewhere ends the hover, so row 0 returns to the colour of its state, while the
    // selection colour of row 1 covers its own.
    EXPECT_EQ(colorOf(0), 0xffccccu);
    EXPECT_EQ(colorOf(1), 0xf4d386u);

    // The rows are used again, and keep nothing of what they showed.
    give(vehicles(1));
    // Rows 1 and 2 are blank now, and all three show plain stripes: neither state colours nor the
    // selection of row 1 remain.
    EXPECT_EQ((QList<QRgb>{colorOf(0), colorOf(1), colorOf(2)}), (QList<QRgb>{0xdddddd, 0xf2f3f7, 0xdddddd}));
    EXPECT_FALSE(traces.contains("does not come to rest"));
}

TEST_F(DataListField, TheHeaderWritesTheSortInThreeStepsAndEachStructureResetsIt)
{
    show(plainTable, vehicles(3));
    const auto sort = [this] { return node.child("sortProperty").text() + ' ' + node.child("sortDirection").text(); };
    const auto arrow = [this](int column) { return list->headerRow->cellAt(column)->sortDirectionArrow.get(); };
    EXPECT_EQ(sort(), "plate ASC");
    // The default sort is in the node from the start, but an arrow appears only once a title has
    // been used.
    EXPECT_FALSE(arrow(0)->visible());

    History history(node, sort);
    shell.click(list->headerRow->cellAt(0));
    // From plate ASC, the property is emptied, then the direction is set, then the property is
    // written again. A listener that skips an empty property therefore sees no new direction
    // paired with an old property.
    EXPECT_EQ(history.take(), (QStringList{" ASC", " DESC", "plate DESC"}));
    shell.tap(list->headerRow->cellAt(0));
    EXPECT_EQ(sort(), "plate ASC");
    EXPECT_TRUE(arrow(0)->visible());
    EXPECT_EQ(arrow(0)->iconRotation(), 180);
    shell.click(list->headerRow->cellAt(1));
    // A newly chosen column starts with DESC, whatever direction the former one had; only a
    // repeated click turns it round.
    EXPECT_EQ(sort(), "owner.name DESC");
    EXPECT_FALSE(arrow(0)->visible());
    EXPECT_EQ(selection(), QStringList());

    list->init(&shell.data, &shell.ui, node, parsed(richTable));
    // This structure names no default sort, so both values become empty and the former sort is
    // gone.
    EXPECT_EQ(sort(), " ");
    history.take();
    shell.click(list->headerRow->cellAt(0));
    EXPECT_EQ(history.take(), QStringList()) << "A marker column does not sort.";
}

TEST_F(DataListField, ARecordIsInTheNodeExactlyWhileItsRowIsSelected)
{
    show(richTable, richRows(), 6);
    QList<QStringList> atEachEvent;
    list->addEventListener(Event::SELECT, list, [&] { atEachEvent << selection(); });

    // Rows 3, 0 and 1 are selected in turn and the last tap takes row 0 out again. That makes four
    // events from six taps, since the blocked and the blank row raise none.
    for (const int index : {3, 0, 2, 5, 1, 0})
        shell.tap(row(index)->cellAt(1)); // Row 2 is blocked and row 5 blank.
    EXPECT_EQ(atEachEvent,
              (QList<QStringList>{{"3,D"}, {"3,D", "0,<b>A</b>"}, {"3,D", "0,<b>A</b>", "1,B"}, {"3,D", "1,B"}}));
    ASSERT_EQ(list->selectedData().size(), 2);
    // The node keeps the order of picking, D before B, while selectedData follows the order of the
    // rows, so row 1 comes before row 3.
    EXPECT_EQ(list->selectedData().at(0)["plate"], "B");
    EXPECT_EQ(list->selectedData().at(1)["itemIndex"], 3);

    give(vehicles(3));
    EXPECT_EQ(selection(), QStringList());
    EXPECT_FALSE(row(1)->selected());
    // New rows clear the selection in the node and in the row elements without a further SELECT
    // event.
    EXPECT_EQ(atEachEvent.size(), 4);
}

TEST_F(DataListField, ALongTableMakesOnlyTheRowsInViewAndKeepsHeaderSelectionAndWidths)
{
    QJsonArray rows = vehicles(5000);
    // The widest plate lies far outside the first view, yet it has to count for the column width
    // from the start.
    rows[4000] = RowObject{{"id", 4000}, {"plate", QString(60, 'W')}};
    show(plainTable, rows);
    EXPECT_LT(list->height(), shell.stage.height());
    const qreal plateWidth = list->headerRow->cellAt(0)->width();
    const QPointF headerPlace = list->headerRow->mapToStage(QPointF());
    shell.click(row(1));

    // The y of row 1 is the step from one row to the next, so this multiple brings row 3998 to
    // about the top of the view.
    scrollTo(row(1)->y() * 3998);
    EXPECT_LT(list->table().numElements(), 20);
    EXPECT_EQ(textOf(row(4001)), "P-4001|Owner 4001");
    EXPECT_EQ(list->headerRow->mapToStage(QPointF()), headerPlace);
    EXPECT_EQ(row(4000)->cellAt(0)->labelText->displayedLines(), QStringList{QString(60, 'W')});
    EXPECT_EQ(row(4001)->cellAt(0)->width(), plateWidth);
    // The elements in view may have served row 1 before; its selection must not show on the
    // records they hold now.
    for (int index = 3998; index < 4010; ++index)
        EXPECT_FALSE(row(index)->selected()) << index;

    shell.click(row(4001));
    shell.click(list->headerRow->cellAt(1)); // It lies over a row.
    scrollTo(0);
    EXPECT_TRUE(row(1)->selected());
    // The click on the title was for the header alone: had it reached the row beneath, the
    // selection would have changed.
    EXPECT_EQ(selection(), (QStringList{"1,P-1", "4001,P-4001"}));

    // A position far past the end stops at the last row.
    scrollTo(1e9);
    EXPECT_EQ(textOf(row(4999)), "P-4999|Owner 4999");
    give(vehicles(50));
    EXPECT_EQ(textOf(row(0)), "P-0|Owner 0");
    // The new rows lack the long plate, so the column narrows again, and the table is back at its
    // top.
    EXPECT_LT(list->headerRow->cellAt(0)->width(), plateWidth);
}

TEST_F(DataListField, ColumnsFollowTheLanguageInHeaderAndRowsAlike)
{
    show(richTable, richRows());
    const qreal before = list->headerRow->cellAt(3)->width();
    useLanguage("xx_XX", {{"YES", QString(50, 'W')}});
    shell.settle();
    // Only the translated column shows the new text; the raw one still shows YES. The width has to
    // be measured anew from the text on show.
    EXPECT_GT(list->headerRow->cellAt(3)->width(), 2 * before);
    for (int column = 0; column < 6; ++column)
        EXPECT_EQ(row(3)->cellAt(column)->x(), list->headerRow->cellAt(column)->x()) << column;

    useLanguage("yy_YY", {{"YES", "Y"}});
    shell.settle();
    EXPECT_LT(list->headerRow->cellAt(3)->width(), 1.2 * before);
}

TEST_F(DataListField, ColumnsTakeTheWidthOfEveryRowsShownTextBeforeTheFirstFrame)
{
    constexpr auto table = R"(
        <list>
            <listData>
                <plate percentWidth="10">Plate</plate>
                <answer percentWidth="10" translation="true">Answer</answer>
                <due percentWidth="10" translation="true" dayVisible="true">Due</due>
                <owner.name percentWidth="70">Owner</owner.name>
            </listData>
        </list>)";
    // Raw, each long text is shorter than the others.
    const QString wide(20, 'W');
    useLanguage("xx_XX", {{"YES", "Yes"}, {"NO", "Later than promised, and then some"}});
    QJsonArray rows = vehicles(300);
    for (int index = 0; index < rows.size(); ++index) {
        RowObject row = rows[index].toObject();
        // Rows 250 and 260 are far below the first view. NO and the twenty letters are shorter as
        // data than YES and the date string, but longer on screen, so measuring the raw values
        // would pick the wrong rows.
        row["answer"] = index == 250 ? "NO" : "YES";
        row["due"] = index == 260 ? wide : "2030-03-05T14:30:00+0100";
        rows[index] = row;
    }
    show(table, rows);
    QList<qreal> widths;
    for (int column = 0; column < 3; ++column)
        widths << list->headerRow->cellAt(column)->width();

    // Scrolls notch by notch until row 260 has an element, with a limit so that a failure ends the
    // loop. Row 250 must still be in view then, which the assertion below checks.
    for (int notch = 0; notch < 400 && !row(260); ++notch)
        shell.wheel(list, -1);
    ASSERT_TRUE(row(250) && row(260));
    // The widths taken before scrolling must hold now that the long texts are on screen; otherwise
    // the columns would jump.
    for (int column = 0; column < 3; ++column)
        EXPECT_EQ(list->headerRow->cellAt(column)->width(), widths[column]) << column;
    EXPECT_EQ(row(250)->cellAt(1)->labelText->displayedLines(), QStringList{"Later than promised, and then some"});
    EXPECT_EQ(row(260)->cellAt(2)->labelText->displayedLines(), QStringList{wide});
}

TEST_F(DataListField, TheRowsFollowTheFontAndBeginRightUnderTheHeader)
{
    show(plainTable, vehicles(3));
    const auto topOfFirstRow = [this] { return list->mapFromStage(row(0)->mapToStage(QPointF())).y(); };
    list->setStyle(Style::fontSize, 20);
    shell.settle();
    EXPECT_EQ(row(0)->cellAt(0)->labelText->position(), QPointF(15, 15));
    EXPECT_EQ(row(0)->height(), 70);
    // The header is 70 high like the rows, and the first row begins the overlap higher. With the
    // header hidden, only the overlap is left.
    EXPECT_EQ(topOfFirstRow(), 70 - DataTable::rowOverlap);

    list->headerRow->setVisible(false);
    shell.settle();
    EXPECT_EQ(topOfFirstRow(), -DataTable::rowOverlap);
}

TEST_F(DataListField, AConfirmedCallAppearsInTheNodeForAMoment)
{
    show(richTable, richRows());
    shell.tap(row(0));
    History history(node, [this] { return recordsIn(node, "infoItem").join(';'); });

    shell.tap(infoButtonOf(row(0)));
    auto* information = shell.front<RyPopUpInfoList>();
    ASSERT_TRUE(information);
    QStringList lines;
    for (DisplayObject* element : information->listGroup->elements()) {
        const auto& line = dynamic_cast<RyDCInput&>(*element);
        lines << line.itemLabel->text() + '=' + line.itemValue->text();
    }
    // The text "null" and a field that the record lacks both show as empty. The date carries its
    // time here because this structure asks for both parts.
    EXPECT_EQ(lines, (QStringList{"Name=Ada Berg", "Time=05.03.2030 14:30", "Note=", "Missing=", "Answer=Yes",
                                  "Plate=<b>A</b>"}));
    shell.saveScreenshot("information");

    shell.tap(information->buttonCall);
    ASSERT_TRUE(shell.front<RyPopUpOK>());
    EXPECT_EQ(shell.front<RyPopUpOK>()->message->text(), "Really?");
    shell.tap(shell.front<RyPopUpOK>()->buttonCancel);
    EXPECT_EQ(shell.front(), information);
    // Cancelling the question returns to the information and leaves no trace in the node, not even
    // a passing one.
    EXPECT_EQ(history.take(), QStringList());

    shell.tap(information->buttonCall);
    shell.tap(shell.front<RyPopUpOK>()->buttonClose);
    // The record is added and removed again at once, so only a listener on the node gets to see
    // it. Both pop-ups close, and the selection of the row made earlier stays.
    EXPECT_EQ(history.take(), (QStringList{"0,<b>A</b>", ""}));
    EXPECT_FALSE(shell.front());
    EXPECT_EQ(selection(), QStringList{"0,<b>A</b>"});
}

TEST_F(DataListField, TheCallIsForTheRowThatWasAskedAboutEvenIfBlockedOrReplaced)
{
    show(richTable, richRows());
    History history(node, [this] { return recordsIn(node, "infoItem").join(';'); });
    // Row 2 is blocked, which stops its selection but not its information button.
    shell.tap(infoButtonOf(row(2)));
    give(vehicles(5));
    shell.tap(shell.front<RyPopUpInfoList>()->buttonCall);
    shell.tap(shell.front<RyPopUpOK>()->buttonClose);
    // The record comes from the row that was tapped, 2,C, although the table held vehicle 2 at
    // that index by the time of the call.
    EXPECT_EQ(history.take(), (QStringList{"2,C", ""}));

    shell.tap(infoButtonOf(row(1)));
    // Still the six fields of the structure: a second opening replaces the lines of the first and
    // does not add to them.
    EXPECT_EQ(shell.front<RyPopUpInfoList>()->listGroup->numElements(), 6);
    shell.tap(shell.front<RyPopUpInfoList>()->buttonCall);
    // Destroying the field while its question is open takes down both the question and the
    // information behind it.
    list->destroy();
    EXPECT_FALSE(shell.front());
}

TEST_F(DataListField, RowsSelectionAndSortOutlastTheWaitForASkinAndAChangeOfIt)
{
    class OtherSkin : public RyDCDataListSkin {};

    auto early = std::make_unique<RyDCDataList>();
    early->setDataProvider(vehicles(3));
    // Rows come first, then the structure, and both before the field is on the form. It has to
    // keep them until refreshUI gives it a skin.
    early->init(&shell.data, &shell.ui, node, parsed(plainTable));
    list = shell.form->adopt(std::move(early));
    shell.ui.refreshUI();
    shell.settle();
    shell.click(row(1));
    shell.click(list->headerRow->cellAt(1));

    DisplayObject::configure(*list, Style::dynamicSkin({}), Style::defaultSkin(Class<Skin>::of<OtherSkin>()));
    shell.ui.refreshUI();
    shell.settle();
    EXPECT_EQ(textOf(row(2)), "P-2|Owner 2");
    EXPECT_EQ(colorOf(2), 0xddddddu);
    EXPECT_TRUE(row(1)->selected());
    EXPECT_TRUE(list->headerRow->cellAt(1)->sortDirectionArrow->visible());
    // The click before the change of skin chose owner.name DESC, so a single click now gives ASC.
    // That shows both that the sort was kept and that the click is handled once.
    shell.click(list->headerRow->cellAt(1));
    EXPECT_EQ(node.child("sortDirection").text(), "ASC");
    shell.click(row(1));
    EXPECT_EQ(selection(), QStringList());
}

TEST_F(DataListField, AListenerMayDeleteTheFieldOnASelection)
{
    show(plainTable, vehicles(3));
    // The record is in the node before the event is raised, so it outlives the field. The pointer
    // dangles after the click, and only the node may be read.
    list->addEventListener(Event::SELECT, list, [this] { delete list; });
    shell.click(row(1));
    EXPECT_EQ(selection(), QStringList{"1,P-1"});
}

TEST(DataListFieldByFinger, ASwipeScrollsAndSelectsNothing)
{
    ScriptedDevice device;
    device.touchScreen = true;
    Shell shell({480, 800});
    shell.ui.setTouchControl(true);
    shell.pointer = User::Pointer::Finger;
    auto* list = shell.addField<RyDCDataList>(shell.node("list"), parsed(plainTable));
    list->setDataProvider(vehicles(200));
    shell.settle();

    shell.drag(list->table().rowAt(8), {0, -300});
    // Gives the scrolling time to run out, so that the tap below meets a table at rest and counts
    // as a selection.
    shell.advanceFrames(300);
    EXPECT_FALSE(list->table().rowAt(0));
    EXPECT_TRUE(list->selectedData().isEmpty());
    shell.tap(list);
    EXPECT_EQ(list->selectedData().size(), 1);
}

} // namespace
} // namespace ry::test
