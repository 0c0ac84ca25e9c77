/*
 * Tests the loading indicator and the frame counter on a stage whose frames and clock the test
 * advances itself, so rotations and readings come out the same on each run. The indicator is
 * checked for its effect on its siblings (blur and tint), for its layout and for its spin.
 */
#include "ryComponents/indicators/RyFPSCounter.h"
#include "ryComponents/indicators/RyLoadingIndicator.h"
#include "ryPlatform/clock/Clock.h"
#include "ryToolkit/display/With.h"
#include "ryToolkit/graphics/Rect.h"
#include "support/UI.h"

namespace ry {
namespace {

using namespace std::chrono_literals;

TEST(RyLoadingIndicator, BlursTheComponentsBesideItWhileItIsVisible)
{
    test::UI ui;
    auto* content = ui.add<UIComponent>();
    auto* shape = ui.add<Rect>();
    auto* indicator = ui.add<RyLoadingIndicator>();
    const Filter blur = BlurFilter{4, 2, 3};

    indicator->setVisible(true);
    EXPECT_EQ(content->filter(), blur);
    // The plain shape stays sharp: the blur goes to components beside the indicator, not to every
    // display object.
    EXPECT_EQ(shape->filter(), Filter());
    EXPECT_EQ(indicator->filter(), Filter());
    indicator->setShown(false);
    EXPECT_EQ(content->filter(), Filter());

    indicator->setStyle(Style::blurParent, false);
    indicator->setShown(true);
    EXPECT_EQ(content->filter(), Filter());
    // The style turns off only the automatic blur; an explicit call still applies it.
    indicator->blurElement(*content);
    EXPECT_EQ(content->filter(), blur);
}

TEST(RyLoadingIndicator, KeepsItsIconCentredWhileTextAndBarComeAndGo)
{
    test::UI ui;
    // The settings are made before the indicator has a skin, so they must be kept until its parts
    // exist.
    auto* indicator = ui.stage.add<RyLoadingIndicator>([](RyLoadingIndicator& unskinned) {
        unskinned.setInfoText("modules");
        unskinned.setLoadingPercent(50);
        unskinned.setIconSize(30);
    });
    ui.refresh();
    const auto expectParts = [&](bool label, bool bar) {
        ui.advanceFrames();
        EXPECT_EQ(indicator->loadingLabel->includeInLayout(), label);
        EXPECT_EQ(indicator->barGroup->includeInLayout(), bar);
        // Whatever parts are shown, the icon's centre stays at 300 on the stage, within one pixel.
        EXPECT_NEAR(test::Spot(indicator->icon).onStage().y(), 300, 1);
    };

    expectParts(true, true);
    EXPECT_EQ(indicator->icon->percentHeight(), 30);
    // Half of the bar group's width after 4 pixels are taken off, as the progress is 50 percent.
    EXPECT_EQ(indicator->findElement("bar")->width(), (indicator->barGroup->width() - 4) / 2);
    indicator->setLoadingPercent(-0.5);
    expectParts(true, false);
    indicator->setInfoText("");
    expectParts(false, false);
    // Zero is a progress of its own and shows the bar, while the negative value above hides it.
    indicator->setProgress(0);
    expectParts(false, true);
}

TEST(RyLoadingIndicator, SpinsInStepsAndOnlyWhileItIsOnScreen)
{
    test::UI ui;
    auto* indicator = ui.add<RyLoadingIndicator>();
    // Each frame turns the icon back by 3, and every third one adds 45 on top: -3, -6, then -6 +
    // 42 = 36, then 33.
    for (const qreal rotation : {-3, -6, 36, 33}) {
        ui.advanceFrames();
        EXPECT_EQ(indicator->icon->iconRotation(), rotation);
    }

    indicator->setVisible(false);
    ui.advanceFrames(5);
    EXPECT_EQ(indicator->icon->iconRotation(), 33);
    indicator->setVisible(true);
    ui.advanceFrames(2);
    // The five hidden frames did not count, so the cycle resumes where it stopped: 30, then 30 +
    // 42 = 72.
    EXPECT_EQ(indicator->icon->iconRotation(), 72);
}

TEST(RyLoadingIndicator, TintsOnlyWhileSomethingLiesBelowIt)
{
    test::UI ui;
    auto* content = ui.add<UIComponent>(With::shown(false));
    auto* indicator = ui.add<RyLoadingIndicator>();
    // Added after the indicator and therefore in front of it, so showing it must not bring the
    // tint back.
    auto* above = ui.add<UIComponent>();
    const DisplayObject* overlay = indicator->findElement("overlay");
    ASSERT_TRUE(overlay);
    ui.advanceFrames();
    EXPECT_FALSE(overlay->visible());

    content->setShown(true);
    ui.advanceFrames();
    EXPECT_TRUE(overlay->visible());
    indicator->setStyle(Style::background, false);
    ui.advanceFrames();
    EXPECT_FALSE(overlay->visible());
    indicator->setStyle(Style::background, true);
    content->setShown(false);
    above->setShown(true);
    ui.advanceFrames();
    EXPECT_FALSE(overlay->visible());
}

TEST(RyFPSCounter, ShowsTheRateOfTheLastThreeSecondsAndLetsThePointerThrough)
{
    test::UI ui;
    auto* below = ui.add<UIComponent>(With::size(100, 100));
    auto* counter = ui.add<RyFPSCounter>();
    // The counter lies on top, yet the hit test finds the component beneath it.
    EXPECT_EQ(ui.stage.elementUnder({5, 5}), below);

    // One millisecond short of the first three-second period, so there is no reading yet.
    ui.advance(2999ms);
    EXPECT_EQ(counter->text(), "init...");
    for (const auto time : {1ms, 3000ms}) {
        ui.advance(time);
        // The frame that is due together with the reading may count for either period.
        EXPECT_THAT(counter->text(), testing::AnyOf("fps: 59", "fps: 60"));
    }
}

} // namespace
} // namespace ry
