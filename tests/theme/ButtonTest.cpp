/*
 * Presses, drags and taps buttons on a test stage and compares the skin's state, a pixel of its
 * face and the events raised. The fixture supplies the stage, a button of fixed size and two
 * helpers: one checks state and colour together, the other lists the toggled buttons of a
 * container. Grid and accordion are tested through that second helper, as both mark their choice
 * by toggling buttons.
 */
#include "ryComponents/buttons/RyAccordion.h"
#include "ryComponents/buttons/RyButton.h"
#include "ryComponents/buttons/RyButtonGrid.h"
#include "ryDynamicSkins/Theme.h"
#include "ryToolkit/display/With.h"
#include "ryToolkit/events/PropertyChangeEvent.h"
#include "support/UI.h"

namespace ry {
namespace {

constexpr QRgb up = 0x3b3636;
constexpr QRgb down = 0xeeb636;
// Has to lie off every button that a test drags away from.
const QPointF outside(700, 500);

struct Buttons : testing::Test {
    RyButton* addButton(const auto&... settings) { return ui.add<RyButton>(With::size(120, 40), settings...); }

    // Asks the skin rather than the button for the state, then samples the face near its left
    // edge, at half the height of a 40 high button.
    void expectLook(const RyButton* button, State state, QRgb face)
    {
        EXPECT_EQ(button->skin()->currentState(), state);
        EXPECT_EQ(ui.pixel({button, {8, 20}}), face) << state.name;
    }

    // Labels come in element order and repeat when several toggled buttons share one, as in "A,A".
    // Elements that are not buttons are skipped.
    static QString toggledOf(const DisplayObject* container)
    {
        QStringList labels;
        for (DisplayObject* element : container->elements()) {
            if (auto* button = dynamic_cast<RyButton*>(element); button && button->isToggled())
                labels.append(button->label());
        }
        return labels.join(',');
    }

    test::UI ui;
};

TEST_F(Buttons, AToggleButtonGoesThroughItsStatesAndReportsFlipsOfTheUserAndOfCodeApart)
{
    RyButton* button = addButton();
    button->setToggle(true);
    test::EventLog log(*button, Event::CHANGE, MouseEvent::CLICK, PropertyChangeEvent::PROPERTY_CHANGE);

    ui.press(button);
    expectLook(button, State::down, down);
    ui.release();
    expectLook(button, State::toggledOver, down);
    ui.moveTo(outside);
    expectLook(button, State::toggled, down);
    ui.press(button);
    // Pressing a toggled button swaps the colours: it takes the up colour while held, and the
    // release then untoggles it.
    expectLook(button, State::toggledDown, up);
    ui.release();
    expectLook(button, State::over, up);
    // Each of the two presses reports the flip first and the click after it.
    EXPECT_EQ(log.take().join(' '), "change click change click");

    // Code raises propertyChange instead of change, and only once, as the second call alters
    // nothing. The skin shows toggled and not toggledOver, although the pointer has not left.
    button->setIsToggled(true);
    button->setIsToggled(true);
    expectLook(button, State::toggled, down);
    EXPECT_EQ(log.take().join(' '), "propertyChange");
}

TEST_F(Buttons, APressCountsOnlyWhenItEndsOnTheButton)
{
    RyButton* button = addButton();
    test::EventLog clicks(*button, MouseEvent::CLICK);

    ui.press(button);
    ui.moveTo(outside);
    expectLook(button, State::up, up);
    // Returning with the pointer still held presses the button again. Only the release outside
    // gives the press up for good.
    ui.moveTo(button);
    expectLook(button, State::down, down);
    ui.moveTo(outside);
    ui.release();
    ui.moveTo(button);
    expectLook(button, State::over, up);
    EXPECT_TRUE(clicks.take().isEmpty());

    ui.moveTo(outside);
    ui.tap(button);
    // A tap leaves the button up, whereas a press and release with the pointer leaves it in the
    // over state.
    expectLook(button, State::up, up);
    EXPECT_EQ(clicks.take().size(), 1);
}

TEST_F(Buttons, AnotherClickBodyDrivesTheButtonUnlessItIsDisabledOrDestroyed)
{
    RyButton* button = addButton();
    // Placed at y 100, well clear of the 40 high button, so a tap on the row cannot hit the button
    // itself.
    auto* row = ui.add<UIComponent>(With::y(100), With::size(300, 50));
    button->setClickBody(row);
    test::EventLog log(*button, Event::CHANGE, MouseEvent::CLICK);
    const auto tapRow = [&] {
        ui.tap(row);
        return log.take().join(' ');
    };

    EXPECT_EQ(tapRow(), "click");
    button->setEnabled(false);
    EXPECT_EQ(tapRow(), "");

    button->setToggle(true);
    EXPECT_EQ(tapRow(), "");
    EXPECT_FALSE(button->isToggled());
    EXPECT_EQ(button->currentState(), State::disabled);
    EXPECT_EQ(button->skin()->alpha(), 0.5);

    button->setEnabled(true);
    // A toggle button driven through its click body reports the change without a click, unlike one
    // that is pressed directly.
    EXPECT_EQ(tapRow(), "change");
    button->destroy();
    EXPECT_EQ(tapRow(), "");
}

TEST_F(Buttons, WhatIsSetBeforeTheSkinExistsShowsAndAToggledButtonKeepsItsContentColourOverARefresh)
{
    // The colour must be in the theme before the button takes its style from it.
    ui.theme.colors["buttonColor1ContentDown"] = 0x112233;
    auto* button =
        ui.add<RyButton>(With::label("YES"), Style::translation(true), Style::source(Theme("Default").icon("UI_OK")));
    EXPECT_EQ(button->buttonLabel->displayedLines(), QStringList{"Yes"});
    ASSERT_TRUE(button->buttonIcon->icon());
    EXPECT_LE(button->buttonIcon->layoutBounds().right(), button->buttonLabel->x());

    button->setIsToggled(true);
    ui.settle();
    // A refresh applies the styles anew, which must not put the untoggled content colour back.
    ui.refresh();
    EXPECT_EQ(button->buttonLabel->style(Style::color), 0x112233u);
    EXPECT_EQ(button->buttonIcon->style(Style::color), 0x112233u);
}

TEST_F(Buttons, TheRoundSkinCentresItsCircleAndTheCheckBoxTicksOnlyWhileToggled)
{
    auto* round = ui.add<RyButton>(With::y(100), With::size(40, 30), Style::dynamicSkin("RyButtonRoundSkin"));
    // The diameter is the shorter side less 3, so 30 - 3 = 27. Centring it in 40 by 30 gives x =
    // (40 - 27) / 2 = 6.5 and y = 1.5.
    EXPECT_EQ(round->findElement("bg")->layoutBounds(), QRectF(6.5, 1.5, 27, 27));
    auto* labelled = ui.add<RyButton>(With::y(200), With::size(200, 40), Style::dynamicSkin("RyButtonRoundSkin"),
                                      Style::dynamicIcon("UI_OK"));
    labelled->setLabel("OK");
    ui.settle();
    const QSizeF icon = labelled->buttonIcon->layoutBounds().size();
    ASSERT_LT(icon.width(), icon.height()) << "Beside a label the icon is narrower than the button is high.";
    // Here the icon's area sets the circle, and its width is the shorter side. The circle is
    // centred on (100, 20), the middle of the 200 by 40 button.
    const qreal diameter = icon.width() - 3;
    EXPECT_EQ(labelled->findElement("bg")->layoutBounds(),
              QRectF(100 - diameter / 2, 20 - diameter / 2, diameter, diameter));

    RyButton* box = addButton(Style::dynamicSkin("RyButtonCheckBoxSkin"));
    box->setToggle(true);
    ASSERT_TRUE(box->buttonIcon->icon());
    EXPECT_FALSE(box->buttonIcon->visible());
    ui.tap(box);
    EXPECT_TRUE(box->buttonIcon->visible());
}

TEST_F(Buttons, TheGridKeepsOneButtonChosen)
{
    auto* grid = ui.add<RyButtonGrid>(Style::dynamicButtonSkin("RyButtonCheckBoxSkin"));
    test::EventLog changes(*grid, Event::CHANGE);
    // Entries are taken as written: the blank before C stays part of its label, and A appears
    // twice. Until a first choice the value is nullopt, not an empty string.
    grid->initFromString("A,B, C,A");
    EXPECT_EQ(grid->value(), std::nullopt);

    for (const int index : {0, 1, 1})
        ui.tap(grid->elementAt(index));
    EXPECT_EQ(toggledOf(grid), "B");
    EXPECT_EQ(grid->value(), "B");
    // The second tap on B leaves it chosen and still counts as a change.
    EXPECT_EQ(changes.take().size(), 3);
    EXPECT_TRUE(Skin::builtIn("RyButtonCheckBoxSkin").isInstance(dynamic_cast<RyButton*>(grid->elementAt(0))->skin()));

    // "C" matches no label because the entry reads " C", so nothing is toggled. "A" matches two
    // buttons and toggles both; setting a value from code raises no change.
    grid->setValue("C");
    EXPECT_EQ(toggledOf(grid), "");
    EXPECT_EQ(grid->value(), "");
    grid->setValue("A");
    grid->setValue(*grid->value());
    EXPECT_EQ(toggledOf(grid), "A,A");
    EXPECT_TRUE(changes.take().isEmpty());

    // The listener rebuilds the grid in the middle of the tapped button's own event. The value of
    // that tap has to survive the rebuild.
    grid->addEventListener(Event::CHANGE, grid, [grid] { grid->initFromString(""); });
    ui.tap(grid->elementAt(2));
    EXPECT_EQ(grid->numElements(), 1);
    EXPECT_EQ(grid->value(), " C");
}

TEST_F(Buttons, TheAccordionShowsOneSectionAndShrinksWithItsParent)
{
    auto* accordion = ui.stage.add<RyAccordion>(With::fullWidth);
    for (const char* name : {"MARCH", "APRIL", "MAY"})
        accordion->add<UIComponent>(With::name(name), With::fullWidth, With::height(50));
    ui.refresh();
    const auto shown = [&] {
        QStringList names;
        // Headers sit at the even indices and their sections at the odd ones, so three sections
        // make six elements. The result reads as toggled headers, a slash, then the sections that
        // take part in the layout.
        for (const int index : {1, 3, 5}) {
            if (const DisplayObject* section = accordion->elementAt(index); section->includeInLayout())
                names.append(section->name());
        }
        return toggledOf(accordion) + '/' + names.join(',');
    };

    ASSERT_EQ(accordion->numElements(), 6);
    EXPECT_EQ(dynamic_cast<RyButton*>(accordion->elementAt(0))->buttonLabel->text(), "March");
    EXPECT_EQ(shown(), "MARCH/MARCH");
    ui.tap(accordion->elementAt(2));
    ui.tap(accordion->elementAt(2));
    EXPECT_EQ(shown(), "APRIL/APRIL");
    // Only 2 is a valid tab. The calls with 3 and -1 are ignored and leave MAY open.
    for (const int index : {2, 3, -1})
        accordion->selectTab(index);
    EXPECT_EQ(shown(), "MAY/MAY");

    accordion->setPercentWidth(50);
    ui.settle();
    EXPECT_EQ(accordion->elementAt(0)->width(), 400);
}

} // namespace
} // namespace ry
