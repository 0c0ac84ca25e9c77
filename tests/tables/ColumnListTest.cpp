/*
 * Checks lists that are built from an XML structure: the structure names the columns and pop-up
 * fields, vehicles supplies the rows, and the node given to init receives the sort. Selection
 * stays in the rows and in selectedData, not in the node. Each test drives one shell through
 * several steps, so later expectations rest on the state that earlier taps left.
 */
#include "ryComponents/tables/RyDataList.h"
#include "ryPopUps/RyPopUpInfoList.h"
#include "tables/Tables.h"

namespace ry::test {
namespace {

constexpr auto structure = R"(
    <structure info="true">
        <processListData defaultSortProperty="plate" defaultSortDirection="ASC">
            <plate percentWidth="30">Plate</plate>
            <owner.name percentWidth="70">Owner</owner.name>
        </processListData>
        <infoPopUpData buttonCall="OK"><owner.name>Owner</owner.name></infoPopUpData>
    </structure>)";

TEST(ColumnList, SortsIntoItsOneSortElementAndKeepsTheSelectionToItself)
{
    Shell shell;
    const XML node = shell.node("processes");
    auto* list = shell.add<RyDataList>(With::fullWidth);
    list->init(&shell.ui, node, parsed(structure));
    list->setDataProvider(vehicles(3));
    shell.settle();
    EXPECT_EQ(recordsIn(node, "sort"), QStringList{"plate,ASC"});
    EXPECT_EQ(textOf(list->headerRow()), "Plate|Owner|Info");
    EXPECT_EQ(textOf(list->table().rowAt(2)), "P-2|Owner 2|(i)");

    shell.tap(list->headerRow()->cellAt(1));
    // Adds a second, empty sort element by hand, so init has two to reduce to one. The sort that
    // the tap wrote, owner.name DESC, has to survive this and not fall back to the default plate
    // ASC.
    node.append(XML("sort"));
    list->init(&shell.ui, node, parsed(structure));
    EXPECT_EQ(recordsIn(node, "sort"), QStringList{"owner.name,DESC"});

    EventLog events(*list, Event::SELECT);
    shell.settle();
    shell.tap(list->table().rowAt(1));
    EXPECT_EQ(events.take(), QStringList{"select"});
    EXPECT_EQ(list->selectedData().at(0)["itemIndex"], 1);
    // The one child is the sort element, so selecting a row added no record to the node.
    EXPECT_EQ(node.childCount(), 1);
    list->deselectAllItems();
    EXPECT_FALSE(list->table().rowAt(1)->selected());
}

TEST(ColumnList, ShowsInformationThatOnlyADismissalHides)
{
    Shell shell;
    auto* list = shell.add<RyDataList>(With::fullWidth);
    list->init(&shell.ui, {}, parsed(structure));
    list->setDataProvider(vehicles(3));
    shell.settle();

    shell.tap(infoButtonOf(list->table().rowAt(2)));
    auto* dialog = shell.front<RyPopUpInfoList>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->structureXML().child("owner.name").text(), "Owner 2");
    shell.tap(dialog->buttonCall);
    EXPECT_EQ(shell.front(), dialog);
    shell.tap(dialog->findElement("buttonCancel"));
    EXPECT_FALSE(shell.front());

    // A structure without buttonCall text leaves the call button hidden.
    EXPECT_FALSE(shell.open<RyPopUpInfoList>(XML("lines", {XML("a", "b")}))->buttonCall->visible());
}

TEST(TableRow, HandsOutOneElementAndFillsItAnewWhereItIs)
{
    RyItemRendererDataList row;
    EXPECT_FALSE(row.getDataXML());
    row.init(nullptr, RowObject{{"itemIndex", 0}, {"id", 0}, {"city", "Berlin"}});
    const XML node("node");
    // The row has no absent field, which yields an empty value in the record and not a missing
    // one: "0,".
    node.append(row.getDataXML(parsed("<t><id/><absent/></t>")));
    EXPECT_EQ(recordsIn(node, "item"), QStringList{"0,"});
    // The second request refills the element that already hangs in the node, so the node shows
    // "Berlin" with no further append.
    EXPECT_EQ(row.getDataXML(parsed("<t><city/></t>")), row.getDataXML());
    EXPECT_EQ(recordsIn(node, "item"), QStringList{"Berlin"});
}

} // namespace
} // namespace ry::test
