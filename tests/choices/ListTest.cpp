/*
 * Checks the list rows and the RyList that holds them: which state and colour a row takes, how few
 * renderers serve a long list, and which selections are reported. The first tests use a renderer
 * alone, the later ones go through a whole list. Colours are read from drawn pixels, so they show
 * what the user would see.
 */
#include "choices/Lists.h"
#include "ryComponents/lists/RyDataGroup.h"
#include "ryComponents/lists/RyList.h"
#include "support/UI.h"

namespace ry::test {
namespace {

class ListTest : public testing::Test {
protected:
    RyList* addList(int count)
    {
        return ui.add<RyList>(With::size(300, 200),
                              [count](RyList& list) { list.setDataProvider(numberedItems(count)); });
    }
    // Samples a point near the top right corner: (196, 4) in a row 200 wide.
    QRgb colorOf(const DisplayObject* row) { return ui.pixel({row, {row->width() - 4, 4}}); }

    UI ui;
};

TEST_F(ListTest, ARendererTakesTheFirstStateThatApplies)
{
    auto* row = ui.add<RyItemRendererSimple>(With::x(50), With::y(50), With::width(200));
    const auto state = [&] { return ui.settle(), row->skin()->currentState(); };

    // The conditions pile up without being taken back, so each step shows that the newer state
    // outranks the one before: selected, hovered, down, disabled.
    row->setSelected(true);
    EXPECT_EQ(state(), State::selected);
    ui.moveTo(row);
    EXPECT_EQ(state(), State::hovered);
    ui.press(row);
    EXPECT_EQ(state(), State::down);
    EXPECT_EQ(colorOf(row), selectedRowColor) << "A state without a colour keeps the last one.";
    row->setDisabeld(true);
    EXPECT_EQ(row->currentState(), State::disabled);
    ui.release();

    // With manual states on, enabling the row does not work out a new state, so disabled stays.
    row->setManualStates(true);
    row->setDisabeld(false);
    EXPECT_EQ(state(), State::disabled) << "The owner sets the next state.";

    row->setManualStates(false);
    row->setSelected(false);
    ui.moveTo({700, 500});
    // After destroy() the row must no longer react to the pointer that moves onto it.
    row->destroy();
    ui.moveTo(row);
    EXPECT_EQ(state(), State::normal);
}

TEST_F(ListTest, ARendererAlternatesItsBackgroundByItsIndex)
{
    auto* row = ui.add<RyItemRendererSimple>(
        With::width(200), Style::dynamicAlternateBackgroundColors({"listColorCellItem1", "listColorCellItem2"}));
    // The two colours take turns: index 2 gets the first one again.
    for (const auto& [index, color] : {std::pair(0, 0xddddddu), {1, 0xf2f3f7u}, {2, 0xddddddu}}) {
        row->setItemIndex(index);
        EXPECT_EQ(colorOf(row), color) << index;
    }
    // A negative index belongs to no row, so the background colour is removed.
    row->setItemIndex(-1);
    ui.settle();
    EXPECT_FALSE(row->style(Style::backgroundColor));
}

TEST_F(ListTest, ARendererAsksItsParentForTheThemeOnceAsSoonAsThatHasIt)
{
    RyDataGroup group;
    auto* row = group.add<RyItemRendererSimple>();
    EventLog events(*row, ItemRenderer::DATA_CHANGE);
    // The group has no refresh function yet, so the row cannot ask for its theme here and has to
    // try again later.
    row->setData("before the theme");

    int refreshes = 0;
    // Counts the calls for this row only; two more setData() calls must lead to a single one.
    group.setRefreshSkinFunction([&](DisplayObject& element) { refreshes += &element == row; });
    row->setCurrentState(State::hovered);
    row->setData("first");
    EXPECT_EQ(row->currentState(), State::hovered);
    row->setData("second");
    EXPECT_EQ(row->currentState(), State::normal);
    EXPECT_EQ(refreshes, 1);
    // One event for each setData(), the one before the theme included.
    EXPECT_EQ(events.names().size(), 3);
}

TEST_F(ListTest, ALongListReusesAFewRenderersWithoutCarryingTheSelectionAlong)
{
    RyList* list = addList(20'000);
    list->setSelectedIndex(1);
    EXPECT_EQ(colorOf(rowOf(list, 1)), selectedRowColor);
    // A copy of the pointers, so the comparison after scrolling proves that the same objects serve
    // other rows.
    const DisplayObject::Elements renderers = list->dataGroup->elements();
    EXPECT_LT(renderers.size(), 10u);

    // Ten thousand row heights put row 10000 at the top.
    list->dataGroup->setVerticalScrollPosition(10'000 * rowOf(list, 0)->height());
    ui.settle();
    EXPECT_EQ(list->dataGroup->elements(), renderers);
    for (int index = 10'000; index < 10'004; ++index) {
        ASSERT_TRUE(rowOf(list, index));
        EXPECT_EQ(rowOf(list, index)->labelText->text(), QString("Item %1").arg(index));
        // One of these renderers showed the selected row 1 before and must have dropped its
        // colour.
        EXPECT_EQ(colorOf(rowOf(list, index)), plainRowColor);
    }
    ui.click(rowOf(list, 10'002));
    EXPECT_EQ(list->selectedItem(), "Item 10002");

    // The new list contains the chosen label again, yet the selection is cleared and the list
    // returns to its top.
    list->setDataProvider({"Item 10002", "Other"});
    ui.settle();
    EXPECT_EQ(list->selectedIndex(), List::noSelection);
    EXPECT_EQ(list->dataGroup->verticalScrollPosition(), 0);
    // Two items need two rows; the spare renderers are hidden.
    EXPECT_EQ(std::ranges::count_if(renderers, &DisplayObject::visible), 2);
}

TEST_F(ListTest, OnlyTheUsersChoiceIsReportedAndTheKeysKeepItInView)
{
    RyList* list = addList(100);
    EventLog events(*list, Event::CHANGE);
    // A selection set by code is not reported, nor is a click on the row already chosen.
    list->setSelectedIndex(2);
    ui.click(rowOf(list, 2));
    EXPECT_THAT(events.take(), testing::IsEmpty());

    const int page = list->dataGroup->rowsPerPage();
    // Each step starts from the row before: PageDown goes from 3 to 3 + page, and End to the last
    // index, 99.
    const std::pair<Qt::Key, int> steps[] = {
        {Qt::Key_Down, 3}, {Qt::Key_PageDown, 3 + page}, {Qt::Key_End, 99}, {Qt::Key_Up, 98}, {Qt::Key_Home, 0}};
    for (const auto& [key, index] : steps) {
        ui.key(key);
        EXPECT_EQ(list->selectedIndex(), index);
        EXPECT_EQ(events.take(), QStringList{"change"});
        ASSERT_TRUE(rowOf(list, index));
        EXPECT_EQ(colorOf(rowOf(list, index)), selectedRowColor) << index;
    }
    // Up on the first row stays there and does not wrap round to 99.
    ui.key(Qt::Key_Up);
    EXPECT_EQ(list->selectedIndex(), 0);
}

} // namespace
} // namespace ry::test
