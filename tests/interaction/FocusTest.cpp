/*
 * Checks the focus mark by reading single pixels around a control's edge, with blue as the mark's
 * colour against a white stage. Focus by click shows no mark, while the Tab key or setShowsFocus()
 * brings it out.
 */
#include "ryComponents/scrolling/RyScroller.h"
#include "ryComponents/sliders/RyHSlider.h"
#include "ryComponents/text/RyTextArea.h"
#include "ryComponents/text/RyTextInput.h"
#include "ryToolkit/skins/Skin.h"
#include "support/UI.h"

namespace ry::test {
namespace {

constexpr QRgb white = 0xffffff;
constexpr QRgb blue = 0x0000ff;

TEST(FocusMark, ComesWithTheTabKeyFollowsItsControlAndGoesWithAClickElsewhere)
{
    UI ui({400, 300}, 320);
    ui.theme.colors["textInputColorFocus"] = blue;
    auto* input = ui.add<RyTextInput>(With::x(20), With::y(20), With::size(200, 40));
    auto* area = ui.add<RyTextArea>(With::x(20), With::y(100), With::size(200, 100));
    ui.click(input);
    EXPECT_EQ(ui.pixel({19, 40}), white);

    ui.key(Qt::Key_Tab);
    // The area spans 20 to 220 and now ends at 320, so the mark must leave x = 221 for x = 321.
    area->setWidth(300);
    EXPECT_EQ(ui.pixel({321, 150}), blue);
    EXPECT_EQ(ui.pixel({221, 150}), white);
    ui.saveScreenshot("focus-area");

    ui.click(input);
    EXPECT_EQ(ui.pixel({321, 150}), white);
    EXPECT_FALSE(area->showsFocus() || input->showsFocus());
}

TEST(FocusMark, FollowsTheShapeOfTheSkinButTheWholeBoxOfAScroller)
{
    for (const bool touch : {false, true}) {
        UI ui;
        ui.theme.touch = touch;
        auto* slider = ui.add<RyHSlider>(With::x(20), With::y(20), With::size(200, 32), Style::focusColor(blue));
        ui.key(Qt::Key_Tab);
        // The mark lies within the slider's 32 units of height and not above its box.
        EXPECT_EQ(ui.pixel({slider, {120, 13}}), blue);
        EXPECT_EQ(ui.pixel({slider, {120, -1}}), white);
        ui.key(Qt::Key_Right);
        // The key moves the thumb, and the mark is read relative to the thumb, while the slider's
        // own start stays white.
        EXPECT_EQ(ui.pixel({slider->thumb, {16, -1}}), blue);
        EXPECT_EQ(ui.pixel({slider, {16, -1}}), white);

        auto* scroller = ui.add<RyScroller>(With::x(20), With::y(100), With::size(200, 100), Style::focusColor(blue));
        scroller->setShowsFocus(true);
        EXPECT_EQ(ui.pixel({scroller, {-1, 50}}), blue);
        EXPECT_EQ(ui.pixel(scroller), white);
        ui.saveScreenshot("focus-shapes");
    }
}

TEST(FocusMark, LeavesTheTextOutOfTheImage)
{
    UI ui;
    auto* area = ui.add<RyTextArea>(With::size(200, 100), With::text("dent"), Style::contentBackgroundAlpha(0));
    const QImage image = area->skin()->capture(1);
    // With a transparent background, text in the image would leave its colour inside the area; the
    // border at the left edge is opaque.
    EXPECT_EQ(qAlpha(image.pixel(0, 50)), 255);
    EXPECT_EQ(qAlpha(image.pixel(15, 15)), 0);
}

TEST(FocusMark, CanBeTheThemesPlainOutline)
{
    UI ui;
    ui.stage.setStyle(Style::focusSkin, ui.theme.getSkinClass("RyFocusSkinSimpleStroke"));
    auto* input = ui.add<RyTextInput>(With::size(200, 40));
    ui.key(Qt::Key_Tab);
    DisplayObject::configure(*input, With::size(120, 30), Style::focusColor(blue));
    // This outline lies inside the edge at 120, unlike the default mark, which was found outside.
    EXPECT_EQ(ui.pixel({119, 15}), blue);
    EXPECT_EQ(ui.pixel({121, 15}), white);
}

} // namespace
} // namespace ry::test
