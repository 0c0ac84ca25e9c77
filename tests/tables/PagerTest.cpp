/*
 * Checks the pager first as a bare component, fed with figures through its setters, and then as a
 * field bound to an XML node. The second test follows the control both ways: taps on the buttons
 * change the node and raise a change event, while edits of the node move the pager.
 */
#include "ryDynamicComponents/RyDCPager.h"
#include "tables/Tables.h"

namespace ry::test {
namespace {

TEST(Pager, CountsPagesFromAnyFigures)
{
    // The page is index / size + 1 and the start is rounded down to a page: size 10 and index 15
    // give page 2 from 10. An index past the total is kept, as in "5 / 1". A size of zero or less
    // gives page 0, and there is at least one page in total. The last case needs a page number one
    // above the largest int.
    constexpr int most = std::numeric_limits<int>::max();
    const struct {
        int size, total, index;
        const char* label;
        int startIndex;
    } cases[] = {
        {10, 0, 0, "1 / 1", 0},    {10, 20, 15, "2 / 2", 10},
        {10, 21, 20, "3 / 3", 20}, {10, 5, 40, "5 / 1", 40},
        {10, -5, 0, "1 / 1", 0},   {0, 25, 10, "0 / 1", 0},
        {-3, 25, 10, "0 / 1", 0},  {1, most, most, "2147483648 / 2147483647", most},
    };
    UI ui;
    auto* pager = ui.add<RyPager>();
    for (const auto& [size, total, index, label, startIndex] : cases) {
        pager->setItemsPerPage(size);
        pager->setItemsTotal(total);
        pager->setStartIndex(index);
        EXPECT_EQ(pager->label->text(), label);
        EXPECT_EQ(pager->startIndex(), startIndex) << label;
    }
}

TEST(PagerField, TheButtonsAndTheNodeDriveEachOther)
{
    Shell shell;
    const XML node = shell.node("pager");
    auto* field = shell.addField<RyDCPager>(node, XML("pager", {XML("itemsPerPage", "10")}));
    const RyPager& pager = *field->pager;
    EventLog events(*field, Event::CHANGE);
    // Taking the events empties the log, so each call counts only those since the call before.
    const auto state = [&] {
        return QString("%1 from %2, %3 events")
            .arg(pager.label->text(), node.child("startIndex").text())
            .arg(events.take().size());
    };

    field->setItemsTotal(45);
    EXPECT_EQ(state(), "1 / 5 from 0, 0 events");
    // Each row starts where the previous one ended. Buttons that lead nowhere, such as Prev on
    // page 1, raise no event.
    const std::pair<const Part&, const char*> taps[] = {
        {pager.buttonPrev, "1 / 5 from 0, 0 events"},  {pager.buttonFirst, "1 / 5 from 0, 0 events"},
        {pager.buttonNext, "2 / 5 from 10, 1 events"}, {pager.buttonFirst, "1 / 5 from 0, 1 events"},
        {pager.buttonLast, "5 / 5 from 40, 1 events"}, {pager.buttonNext, "5 / 5 from 40, 0 events"},
        {pager.buttonLast, "5 / 5 from 40, 0 events"}, {pager.buttonPrev, "4 / 5 from 30, 1 events"},
    };
    for (const auto& [button, expected] : taps) {
        shell.tap(button);
        EXPECT_EQ(state(), expected);
    }

    // With 15 items there are two pages, so the start falls from 30 to 10 and one event reports
    // it.
    node.child("itemsTotal").setText("15");
    EXPECT_EQ(state(), "2 / 2 from 10, 1 events");
    // Setting the start from code updates the node but raises no event.
    field->setStartIndex(0);
    EXPECT_EQ(state(), "1 / 2 from 0, 0 events");
}

} // namespace
} // namespace ry::test
