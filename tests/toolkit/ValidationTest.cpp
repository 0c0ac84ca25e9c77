/*
 * Checks how display elements settle: their property, size and layout steps run in order and no
 * more often than needed, trees bear listeners that delete elements, and styles pass down to
 * descendants. A Group with overridden steps writes to a string list that the test owns; the test
 * changes the tree, lets the UI settle and compares the list with the steps it expects. Reading a
 * log with take() or std::exchange empties it, so the next check sees just what came after.
 */
#include "ryToolkit/layout/VGroup.h"
#include "support/UI.h"

namespace ry::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes each step of its validation.
class Probe : public Group {
public:
    QStringList* log = nullptr;
    // Called after the base layout, so a test can change the element from within a running pass.
    std::function<void()> onLayOut;

protected:
    void commitProperties() override { note("commit"); }
    void measure() override
    {
        note("measure");
        Group::measure();
    }
    void layOut(QSizeF size) override
    {
        note("layOut");
        Group::layOut(size);
        if (onLayOut)
            onLayOut();
    }

private:
    void note(const QString& step)
    {
        if (log)
            log->append(step + ' ' + id());
    }
};

TEST(Validation, RunsEachStepInItsOrderAndOnlyWhereItIsNeeded)
{
    UI ui;
    QStringList log;
    const auto logged = [&](Probe& probe) { probe.log = &log; };
    auto* outer = ui.stage.add<Probe>("outer", logged);
    auto* inner = outer->add<Probe>("inner", logged);
    EventLog events(*outer, DisplayEvent::CREATION_COMPLETE, DisplayEvent::UPDATE_COMPLETE);
    ui.settle();
    // Commit and layout go from parent to child, measure from child to parent, as a group's size
    // builds on its children's.
    EXPECT_THAT(std::exchange(log, {}), ElementsAre("commit outer", "commit inner", "measure inner", "measure outer",
                                                    "layOut outer", "layOut inner"));
    EXPECT_THAT(events.take(), ElementsAre("creationComplete", "updateComplete"));

    inner->invalidateSize();
    inner->invalidateSize();
    ui.settle();
    // Two requests merge into one pass, and outer takes no step in it.
    EXPECT_THAT(log, ElementsAre("measure inner", "layOut inner"));
    EXPECT_THAT(events.take(), IsEmpty());
}

TEST(Validation, HappensByItselfWhetherOrNotTheWindowShows)
{
    Stage stage;
    for (const bool shown : {false, true}) {
        stage.window().setVisible(shown);
        ASSERT_TRUE(waitUntil([&] { return stage.window().isExposed() == shown; }));
        const auto* group = stage.add<Group>();
        // Nothing calls settle() here, so validation has to come out of the event loop.
        EXPECT_TRUE(waitUntil([&] { return group->isCreationComplete(); }));
    }
}

TEST(Validation, NamesALayoutThatNeverRestsAndGoesOn)
{
    UI ui;
    const TraceLog traces;
    auto* restless = ui.add<Probe>();
    // Each layout widens the element by one and so calls for another; settle() must still return.
    restless->onLayOut = [&] { restless->setWidth(restless->width() + 1); };
    restless->invalidateLayout();
    ui.settle();
    EXPECT_TRUE(traces.contains("Probe"));

    restless->onLayOut = nullptr;
    EXPECT_TRUE(ui.add<Group>()->isCreationComplete());
}

TEST(DisplayTree, ListenersMayDeleteElementsAtEveryStep)
{
    for (const auto type : {DisplayEvent::ADDED_TO_STAGE, DisplayEvent::CREATION_COMPLETE,
                            DisplayEvent::ON_SCREEN_CHANGE, DisplayEvent::REMOVED_FROM_STAGE}) {
        UI ui;
        auto* column = ui.stage.make<VGroup>();
        const Weak<Group> doomed = column->add<Group>();
        const auto* survivor = column->add<Group>();
        // The listener hangs on a child of doomed, so it deletes the parent of the very element
        // whose event it handles.
        doomed->add<Group>(With::listener(type, column, [&] { delete doomed.get(); }));

        ui.stage.addElement(column);
        ui.settle();
        EXPECT_TRUE(survivor->isOnScreen() && survivor->isCreationComplete()) << type.name;
        ui.stage.removeElement(column);
        // With REMOVED_FROM_STAGE, doomed dies only in the removal just above.
        EXPECT_FALSE(doomed || survivor->stage()) << type.name;
    }
}

TEST(DisplayTree, AnElementStaysWithItsFirstOwnerWhereverItShows)
{
    UI ui;
    auto* owner = ui.add<Group>();
    auto* host = ui.add<Group>();
    const Weak<Group> element = owner->add<Group>();
    EventLog events(*element, DisplayEvent::ADDED_TO_STAGE, DisplayEvent::REMOVED_FROM_STAGE);

    host->addElement(element);
    EXPECT_THAT(events.take(), ElementsAre("removedFromStage", "addedToStage"));
    // The element was made by owner, so losing its host merely detaches it.
    delete host;
    ASSERT_TRUE(element);
    EXPECT_FALSE(element->parentElement() || element->stage());
    delete owner;
    EXPECT_FALSE(element);
    ui.settle();
}

TEST(Styles, OnlyInheritedOnesReachDescendantsAndZeroIsAValue)
{
    UI ui;
    auto* outer = ui.add<Group>(Style::color(0), Style::backgroundColor(1));
    auto* inner = outer->add<DisplayObject>()->add<Probe>();
    EXPECT_EQ(inner->style(Style::color), 0u);
    EXPECT_EQ(inner->style(Style::backgroundColor), std::nullopt);

    inner->setStyle(Style::fontSize, 30);
    ui.settle();
    int layouts = 0;
    inner->onLayOut = [&] { ++layouts; };
    // Inner's own 30 hides this 10, and the colour below was 0 already.
    outer->setStyle(Style::fontSize, 10);
    outer->setStyle(Style::color, 0);
    ui.settle();
    EXPECT_EQ(layouts, 0) << "an overridden or unchanged style changes nothing";

    outer->clearStyle(Style::color);
    inner->clearStyle(Style::fontSize);
    ui.settle();
    // Two cleared styles cost one layout; the font size falls back to outer's 10.
    EXPECT_EQ(layouts, 1);
    EXPECT_EQ(inner->style(Style::color), std::nullopt);
    EXPECT_EQ(inner->fontSize(), 10);
}

} // namespace
} // namespace ry::test
