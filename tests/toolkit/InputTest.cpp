/*
 * Plays mouse, finger, wheel and key input against small element trees and compares the events
 * that arrive, in their exact order. Event logs are emptied by each take, so every expectation
 * covers only what happened since the one before. Hit testing, pointer capture and the input root
 * are asked from the stage, which decides who receives what.
 */
#include "ryToolkit/events/KeyboardEvent.h"
#include "ryToolkit/graphics/Ellipse.h"
#include "support/UI.h"

namespace ry::test {
namespace {

using testing::ElementsAre;

// Gives a setter to pass to add. It captures by value because the parameters are gone by the time
// it runs.
auto at(qreal x, qreal y, qreal side = 50)
{
    return [=](DisplayObject& element) {
        element.setPosition({x, y});
        element.setSize(side, side);
    };
}

// Plain moves and drags are not watched, so they are absent from the expected lists.
EventLog watchPointer(DisplayObject& element)
{
    using M = MouseEvent;
    return EventLog(element, M::ROLL_OVER, M::ROLL_OUT, M::MOUSE_DOWN, M::MOUSE_UP, M::CLICK, M::RELEASE_OUTSIDE,
                    M::DRAG_END);
}

TEST(Pointer, MouseAndFingerClickOrReleaseOutsideAtAnyDensity)
{
    for (const auto pointer : {User::Pointer::Mouse, User::Pointer::Finger}) {
        UI ui({400, 300}, 320);
        ui.pointer = pointer;
        auto* button = ui.add<UIComponent>(at(100, 100));
        EventLog events = watchPointer(*button);

        ui.click(button);
        ui.moveTo({10, 10});
        EXPECT_THAT(events.take(), ElementsAre("rollOver", "mouseDown", "mouseUp", "dragEnd", "click", "rollOut"));
        // The button is 50 wide, so a drag by 60 ends outside it wherever it began. The gesture
        // then ends in releaseOutside, with neither mouseUp nor click.
        ui.drag(button, {60, 0});
        EXPECT_THAT(events.take(), ElementsAre("rollOver", "mouseDown", "rollOut", "dragEnd", "releaseOutside"));
    }
}

TEST(Pointer, FindsTheTopmostElementThatTakesIt)
{
    UI ui;
    auto* ground = ui.add<UIComponent>(With::fullSize);
    // The child is 100 wide in a group of 50, so it sticks out by 50. A point such as (75, 75)
    // tells whether the group's bounds limit the hit.
    const auto withChild = [&](qreal x, auto... settings) {
        auto* group = ui.add<Group>(at(x, 0), settings...);
        return std::pair(group, group->template add<UIComponent>(at(0, 0, 100)));
    };
    const auto child = withChild(0).second;
    const auto closed = withChild(100, With::mouseChildren(false)).first;
    const auto ignoredOnesChild = withChild(200, With::mouseEnabled(false)).second;
    withChild(300, With::mouseEnabled(false), With::mouseChildren(false));
    withChild(400, With::visible(false));
    const auto clipped = withChild(500, [](Group& group) { group.setClipAndEnableScrolling(true); });
    auto* round = ui.add<Group>(at(0, 200));
    // The target is the group, not the ellipse, but the shape counts: (2, 202) lies 23 * 1.41 = 32
    // from the centre, beyond the radius of 25, and falls through to the ground.
    round->add<Ellipse>(With::fullSize, With::fill(0, 0));
    auto* holder = ui.add<Group>(at(100, 200));
    // A disabled component takes no pointer, nor does its child, so the holder behind them is hit.
    holder->add<UIComponent>(With::fullSize, With::enabled(false))->add<UIComponent>(at(0, 0));
    // The greater depth wins over the sibling that is added later at the same place.
    auto* raised = ui.add<UIComponent>(at(200, 200), [](DisplayObject& element) { element.setDepth(1); });
    ui.add<UIComponent>(at(200, 200));

    const std::pair<QPointF, DisplayObject*> cases[] = {
        {{75, 75}, child},   {{110, 10}, closed},         {{210, 10}, ignoredOnesChild}, {{310, 10}, ground},
        {{410, 10}, ground}, {{510, 10}, clipped.second}, {{575, 75}, ground},           {{25, 225}, round},
        {{2, 202}, ground},  {{110, 210}, holder},        {{210, 210}, raised},          {{-5, 10}, &ui.stage},
    };
    for (const auto& [point, target] : cases)
        EXPECT_EQ(ui.stage.elementUnder(point), target) << testing::PrintToString(point);
}

TEST(Pointer, AGestureThatIsTakenOverIsNoClickAndOutlivesThePressedElement)
{
    UI ui;
    auto* scroller = ui.add<Group>(at(0, 0, 300));
    // Held weakly because the row is deleted in the middle of a gesture below.
    const Weak<UIComponent> row = scroller->add<UIComponent>(at(0, 0, 300));
    EventLog rowEvents = watchPointer(*row);
    EventLog scrollerEvents(*scroller, MouseEvent::DRAG, MouseEvent::DRAG_END, MouseEvent::CLICK);
    // Capturing during the drag takes the gesture from the row, which hears releaseOutside and
    // dragEnd at once, before the button is let go.
    scroller->addEventListener(MouseEvent::DRAG, scroller, [&] { EXPECT_TRUE(ui.stage.capturePointer(*scroller)); });

    ui.press({20, 20});
    ui.moveTo({20, 40});
    EXPECT_THAT(rowEvents.take(), ElementsAre("rollOver", "mouseDown", "rollOut", "releaseOutside", "dragEnd"));
    // Once taken, the gesture cannot be claimed back by the row.
    EXPECT_FALSE(ui.stage.capturePointer(*row));
    ui.release();
    EXPECT_THAT(scrollerEvents.take(), ElementsAre("drag", "dragEnd"));

    ui.press({20, 20});
    // The pressed row disappears, yet the scroller still gets its drag and dragEnd, even at a
    // point outside its 300 by 300 area.
    delete row.get();
    ui.moveTo({500, 500});
    ui.release();
    EXPECT_THAT(scrollerEvents.take(), ElementsAre("drag", "dragEnd"));
}

TEST(Pointer, RollsOverWhatScrollsUnderARestingMouse)
{
    UI ui;
    auto* viewport = ui.add<Group>(at(0, 0));
    viewport->setClipAndEnableScrolling(true);
    viewport->add<UIComponent>(at(0, 0));
    EventLog below(*viewport->add<UIComponent>(at(0, 50)), MouseEvent::ROLL_OVER);
    viewport->addEventListener(MouseEvent::MOUSE_WHEEL, viewport, [&](const MouseEvent& event) {
        // A delta of -2 scrolls by 50, which moves the second element from y 50 to y 0, under the
        // mouse at y 10. The mouse itself does not move after that.
        viewport->setVerticalScrollPosition(-25 * event.wheelDelta.y());
    });
    ui.wheel({10, 10}, -2);
    EXPECT_THAT(below.names(), ElementsAre("rollOver"));
}

TEST(Keys, GoToTheFocusAndNeverBehindTheInputRoot)
{
    UI ui;
    const auto focusable = [](DisplayObject& element) { element.setFocusEnabled(true); };
    auto* behind = ui.add<UIComponent>(at(0, 0), focusable);
    auto* dialog = ui.add<Group>(at(100, 0, 200));
    auto* first = dialog->add<UIComponent>(at(0, 0), focusable);
    dialog->add<UIComponent>(at(50, 0), focusable, With::enabled(false));
    auto* second = dialog->add<UIComponent>(at(100, 0), focusable);
    EventLog behindEvents(*behind, KeyboardEvent::KEY_DOWN, MouseEvent::CLICK, DisplayEvent::FOCUS_OUT);
    EventLog dialogKeys(*dialog, KeyboardEvent::KEY_DOWN);

    ui.click(behind);
    ui.type("a");
    // Takes the focus from the element behind, hence its focusOut. From here on its clicks are
    // dropped, and Escape goes to the dialog.
    ui.stage.setInputRoot(dialog);
    ui.click(behind);
    ui.key(Qt::Key_Escape);
    EXPECT_THAT(behindEvents.take(), ElementsAre("click", "keyDown", "focusOut"));
    EXPECT_THAT(dialogKeys.take(), ElementsAre("keyDown"));

    // Tab skips the disabled element between the two, wraps around at the end and does not leave
    // the input root.
    for (const DisplayObject* next : {first, second, first}) {
        ui.key(Qt::Key_Tab);
        EXPECT_EQ(ui.stage.focusElement(), next);
    }

    // Hiding the dialog drops the focus and lets clicks through to what is behind, without the
    // input root being reset.
    dialog->setVisible(false);
    EXPECT_EQ(ui.stage.focusElement(), nullptr);
    ui.click(behind);
    EXPECT_THAT(behindEvents.take(), ElementsAre("click"));
}

} // namespace
} // namespace ry::test
