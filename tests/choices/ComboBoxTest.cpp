/*
 * Drives a RyComboBox through clicks, wheel, touch and keys in a test UI, and checks the shown
 * label, the selection, the drop-down and the CHANGE events. The fixture builds the UI afresh for
 * each test, and addCombo() puts a filled combo box into it. Within a test the steps build on one
 * another, so the order matters: an open list, a highlighted row or a scroll position is the
 * starting point of the next step.
 */
#include "choices/Lists.h"
#include "ryComponents/lists/RyComboBox.h"
#include "ryComponents/scrolling/RyScroller.h"
#include "ryDynamicSkins/Default/skinClasses/lists/RyComboBoxSkin.h"
#include "ryToolkit/display/Spacer.h"
#include "ryToolkit/events/KeyboardEvent.h"
#include "support/Languages.h"
#include "support/UI.h"

namespace ry::test {
namespace {

using namespace std::chrono_literals;

// The bounds in stage coordinates, so elements inside scaled or scrolled parents can be compared
// with one another.
QRectF boundsOf(const DisplayObject* element)
{
    return element->mapToStage(QRectF({}, element->size()));
}

class ComboBoxTest : public testing::Test {
protected:
    RyComboBox* addCombo(DisplayObject& parent, QPointF position, const QJsonArray& items = numberedItems(50))
    {
        auto* combo = parent.add<RyComboBox>(With::x(position.x()), With::y(position.y()), With::width(200));
        combo->setDataProvider(items);
        // Refreshes before returning, so that the callers can go straight to skin parts such as
        // openButton and dropDown.
        ui.refresh();
        return combo;
    }

    UI ui;
};

TEST_F(ComboBoxTest, APickShowsItsLabelAndTheListOpensAtTheTopAgain)
{
    RyComboBox* combo = addCombo(ui.stage, {20, 20});
    EventLog events(*combo, Event::CHANGE);
    ui.click(combo->openButton);
    // Row 49 lies far below the rows that show first, so the list is wheeled down before the
    // click.
    ui.wheel(combo->dataGroup, -100);
    ui.click(rowOf(combo, 49));
    EXPECT_EQ(combo->customName(), "Item 49");
    EXPECT_EQ(events.take(), QStringList{"change"});
    EXPECT_FALSE(combo->dropDown->isOnScreen());

    ui.click(combo->openButton);
    // Whatever lies 5 units inside the list's corner must start where row 0 starts. That holds
    // when the list is back at its top, not where the wheel left it.
    EXPECT_EQ(ui.stage.elementUnder(Spot(combo->dropDown, {5, 5}).onStage())->mapToStage(QPointF()),
              rowOf(combo, 0)->mapToStage(QPointF()));
    ui.click(combo->openButton);
    EXPECT_FALSE(combo->isDropDownOpen());
}

TEST_F(ComboBoxTest, AFingerScrollsTheListWithoutPickingAndASwipeFromTheButtonScrollsTheForm)
{
    ui.theme.touch = true;
    ui.pointer = User::Pointer::Finger;
    // The form is 200 high with 1000 of content, so it could scroll too. The combo box at 120
    // leaves little room beneath it, which makes the list reach past the form's edge.
    Group* form = ui.stage.add<RyScroller>(With::size(400, 200))->addViewport();
    form->add<Spacer>(With::height(1000));
    RyComboBox* combo = addCombo(*form, {20, 120});

    ui.tap(combo->openButton);
    ui.drag(rowOf(combo, 6), {0, -150});
    ui.advanceFrames(300);
    EXPECT_GT(combo->dataGroup->verticalScrollPosition(), 100);
    // The finger moved on the list, so the form beneath must not have moved with it.
    EXPECT_EQ(form->verticalScrollPosition(), 0);
    EXPECT_EQ(combo->selectedIndex(), List::noSelection);
    ui.tap(combo->dataGroup); // It lies outside the form, which must not clip it.
    // The list has scrolled by more than 100, so the row under the tap comes after the first few.
    EXPECT_GT(combo->selectedIndex(), 4);

    ui.drag(combo->openButton, {0, -80});
    EXPECT_GT(form->verticalScrollPosition(), 0);
    EXPECT_FALSE(combo->isDropDownOpen());
}

// The positions are in the dialog's own units, so the scale moves them as well. "shrunk" at 700
// lands at 350 on the stage and still has room below; "enlarged" at 200 lands at 400, and its box
// of 200 spans 400 to 800 across.
TEST_F(ComboBoxTest, TheListHangsWhereThereIsRoomAndTakesOnTheScale)
{
    struct Case {
        const char* name;
        QPointF position;
        qreal scale;
        bool hangsBelow;
    };
    const Case cases[] = {{"top", {20, 20}, 1, true},
                          {"bottom", {20, 540}, 1, false},
                          {"middle", {20, 250}, 1, true},
                          {"shrunk", {20, 700}, 0.5, true},
                          {"enlarged, at the right", {200, 200}, 2, false}};
    for (const Case& example : cases) {
        SCOPED_TRACE(example.name);
        auto* dialog = ui.stage.add<Group>([&](Group& group) { group.setScale(example.scale); });
        QJsonArray items = numberedItems(50);
        // This becomes row 50, after Item 0 to Item 49. The list has to stay on the stage and
        // still show the label on one line.
        items.append("A label that is wider than the combo box");
        RyComboBox* combo = addCombo(*dialog, example.position, items);
        ui.click(combo->openButton);

        const QRectF box = boundsOf(combo);
        const QRectF list = boundsOf(combo->dropDown);
        // Below, the list's top touches the bottom of the box; above, its bottom touches the top
        // of the box.
        EXPECT_EQ(example.hangsBelow ? list.top() : list.bottom(), example.hangsBelow ? box.bottom() : box.top());
        EXPECT_TRUE(boundsOf(&ui.stage).contains(list));
        // list is measured on the stage and width() in the list's own units, which is why the
        // scale comes in.
        EXPECT_EQ(list.width(), combo->dropDown->width() * example.scale);

        // The End key brings the last row into view, so that rowOf() can find it.
        ui.key(Qt::Key_End);
        EXPECT_EQ(rowOf(combo, 50)->labelText->displayedLines(), QStringList{items.last().toString()});
        ui.click(rowOf(combo, 49));
        EXPECT_EQ(combo->selectedIndex(), 49);
        dialog->discard();
    }
}

TEST_F(ComboBoxTest, TheListClosesWithoutAChange)
{
    RyComboBox* combo = addCombo(ui.stage, {20, 20});
    addCombo(ui.stage, {400, 20});
    combo->setSelectedIndex(1);
    EventLog events(*combo, Event::CHANGE);
    // Each way has to leave the combo box ready for the next round, so the ones that disable or
    // remove it undo that at once.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"press outside",
         [&] {
             ui.click({700, 500});
         }},
        {"escape", [&] { ui.key(Qt::Key_Escape); }},
        {"tab", [&] { ui.key(Qt::Key_Tab); }},
        {"same option", [&] { ui.click(rowOf(combo, 1)); }},
        {"disabled", [&] { combo->setEnabled(false), combo->setEnabled(true); }},
        {"removed", [&] { ui.stage.removeElement(combo), ui.stage.addElement(combo); }},
        {"resized",
         [&] {
             ui.stage.resizeWindow({780, 580});
         }},
    };
    for (const auto& [name, close] : ways) {
        ui.click(combo->openButton);
        // Down moves the highlight from 1 to 2 but does not choose, so after closing, the label
        // must still be Item 1.
        ui.key(Qt::Key_Down);
        EXPECT_EQ(combo->dataGroup->highlightedIndex(), 2) << name;
        EXPECT_TRUE(combo->dropDown->isOnScreen()) << name;
        close();
        ui.settle();
        EXPECT_FALSE(combo->dropDown->isOnScreen()) << name;
        EXPECT_EQ(combo->customName(), "Item 1") << name;
    }
    // The log spans all the rounds, so a single CHANGE from any of them fails here.
    EXPECT_THAT(events.names(), testing::IsEmpty());
}

TEST_F(ComboBoxTest, TypingFindsATranslatedLabelAndOnlyAnOpenListKeepsEnterAndEscape)
{
    useLanguage("de_DE", {{"MARCH", "März"}, {"MAY", "Mai"}, {"OCTOBER", "Oktober"}});
    RyComboBox* combo = addCombo(ui.stage, {20, 20}, {"MARCH", "MAY", "OCTOBER"});
    // Logs the key presses that get as far as the stage, that is, those the combo box did not keep
    // for itself.
    EventLog keysPassed(ui.stage, KeyboardEvent::KEY_DOWN);
    combo->setFocus();

    ui.type("ok");
    EXPECT_EQ(rowOf(combo, 2)->labelText->text(), "Oktober");
    EXPECT_TRUE(rowOf(combo, 2)->selected());
    // The pause ends the first search. Without it "mai" would be added to "ok" and match nothing.
    ui.advance(1s);
    ui.type("mai");
    // Typing has only marked a row so far. Return is what chooses it.
    EXPECT_EQ(combo->customName(), "");
    ui.key(Qt::Key_Return);
    // The item stays the untranslated key, while the label shows its translation.
    EXPECT_EQ(combo->selectedItem(), "MAY");
    EXPECT_EQ(combo->customName(), "Mai");
    EXPECT_THAT(keysPassed.take(), testing::IsEmpty());

    // The list is closed now, so all three keys pass through, and Delete does not clear the name.
    ui.key(Qt::Key_Return);
    ui.key(Qt::Key_Escape);
    ui.key(Qt::Key_Delete);
    EXPECT_EQ(keysPassed.take().size(), 3);
    EXPECT_EQ(combo->customName(), "Mai");
}

TEST_F(ComboBoxTest, ACustomNameStaysUntilTheNextSelectionOrWhileTranslationIsOff)
{
    struct OtherSkin : RyComboBoxSkin {};
    RyComboBox* combo = addCombo(ui.stage, {20, 20});
    // Settles first, so that a pending update cannot hide behind the old name.
    const auto shown = [&] { return ui.settle(), combo->customName(); };

    combo->setSelectedIndex(1);
    combo->presetCustomName("Mine");
    EXPECT_EQ(shown(), "Mine");
    // Replaces the skin class under the same name, so the refresh builds a new skin, which must
    // take over the custom name.
    ui.theme.skins["RyComboBoxSkin"] = Class<Skin>::of<OtherSkin>();
    ui.refresh();
    EXPECT_EQ(shown(), "Mine");
    combo->setSelectedIndex(2);
    EXPECT_EQ(shown(), "Item 2");

    // With translation off, a new selection leaves the text alone: index 3 is chosen, yet Item 2
    // stays.
    combo->textInput->setStyle(Style::translation, false);
    combo->setSelectedIndex(3);
    EXPECT_EQ(shown(), "Item 2");
}

TEST_F(ComboBoxTest, AThemeThatChangesWhileTheListIsClosedReachesItsRows)
{
    RyComboBox* combo = addCombo(ui.stage, {20, 20});
    combo->setStyle(Style::dynamicFontSize, 20);
    // Opening once creates the rows, and Escape takes them off the stage. The theme then changes
    // while they are out of sight.
    ui.click(combo->openButton);
    ui.key(Qt::Key_Escape);

    ui.theme.dpiScale = 2;
    ui.theme.colors["listColorSimpleItem"] = 0x123456;
    ui.refresh();
    ui.click(combo->openButton);
    EXPECT_EQ(rowOf(combo, 0)->labelText->fontSize(), combo->textInput->fontSize());
    EXPECT_EQ(ui.pixel({rowOf(combo, 0), {2, 2}}), 0x123456u);
}

TEST_F(ComboBoxTest, ItCanBeDestroyedOrDeletedWhileItIsOpen)
{
    // Counted before the combo box exists, so a listener left behind by either half of the test
    // shows at the end.
    const int listeners = EventDispatcher::listenerCount();
    RyComboBox* combo = addCombo(ui.stage, {20, 20});
    ui.click(combo->openButton);
    const Weak<DisplayObject> row = rowOf(combo, 0);
    combo->destroy();
    // A second destroy() must do no harm.
    combo->destroy();
    ui.refresh();
    EXPECT_FALSE(row || combo->skin() || combo->textInput || combo->dataGroup);
    delete combo;

    combo = addCombo(ui.stage, {20, 20});
    // The listener deletes the combo box in the middle of its own CHANGE event, so nothing may
    // touch it after the dispatch. The click elsewhere would reach a listener left over from the
    // open list.
    combo->addEventListener(Event::CHANGE, combo, [combo] { delete combo; });
    ui.click(combo->openButton);
    ui.click(rowOf(combo, 3));
    ui.click({700, 500});
    EXPECT_EQ(EventDispatcher::listenerCount(), listeners);
}

} // namespace
} // namespace ry::test
