/*
 * Drives horizontal and vertical sliders by setter, pointer and key, then reads back value, thumb,
 * tip, pixels and skins. One test works on a bare slider, while the others add theirs to a UI.
 * Drag distances are worked out for a length of 232, on which one step of the value moves the
 * thumb by 20.
 */
#include "ryComponents/scrolling/RyScroller.h"
#include "ryComponents/sliders/RyHSlider.h"
#include "ryComponents/sliders/RyVSlider.h"
#include "ryDynamicSkins/Default/skinClasses/sliders/RySliderThumbSkin.h"
#include "ryDynamicSkins/Default/skinClasses/sliders/RySliderTrackSkin.h"
#include "ryToolkit/controls/DataRenderer.h"
#include "support/UI.h"

using testing::IsEmpty;
using testing::SizeIs;

namespace ry::test {

namespace {

// A tip is recognised as the last element beside the thumb, so the result is null when anything
// else is last.
DataRenderer* shownTip(const Slider& slider)
{
    return dynamic_cast<DataRenderer*>(slider.thumb->parentElement()->elements().back());
}

} // namespace

TEST(Slider, ValuesKeepToTheRangeAndItsSnapPoints)
{
    RyHSlider slider;
    EventLog log(slider, Event::CHANGE);
    slider.setRange(1, 11);
    slider.setSnapInterval(4);
    // Snap points count from the minimum, which gives 1, 5 and 9, and the maximum 11 is one more.
    // The halfway 3 goes up to 5, while 9.9 and 10.1 part at 10, midway between 9 and 11. The rows
    // share one slider, so NaN arrives while the value is 11.
    const std::pair<qreal, qreal> cases[] = {{-3, 1},    {2.9, 1},      {3, 5},      {9.9, 9},
                                             {10.1, 11}, {qQNaN(), 11}, {qInf(), 11}};
    for (const auto& [given, taken] : cases) {
        slider.setValue(given);
        EXPECT_EQ(slider.value(), taken) << given;
    }
    slider.setMaximum(-5);
    EXPECT_EQ(slider.value(), -5);
    EXPECT_THAT(log.names(), IsEmpty());
}

TEST(Slider, DraggingTheThumbReportsEachNewValueAndShowsItInATip)
{
    UI ui;
    auto* slider = ui.add<RyHSlider>(With::x(50), With::y(100), With::width(232));
    EventLog log(*slider, Event::CHANGE);
    ui.press({slider->thumb, {30, 16}});
    EXPECT_EQ(slider->value(), 0);
    // Moves of 62 and 64 are 3.1 and 3.2 steps. Both give 3, so only one change is reported and
    // the thumb rests at 60.
    ui.moveTo({slider, {30 + 62, 200}});
    ui.moveTo({slider, {30 + 64, 200}});
    EXPECT_EQ(slider->value(), 3);
    EXPECT_EQ(slider->thumb->x(), 60);
    EXPECT_THAT(log.take(), SizeIs(1));

    const DataRenderer* tip = shownTip(*slider);
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->data().toString(), "3");
    EXPECT_EQ(tip->width(), 40);
    EXPECT_EQ(tip->layoutBounds().center().x(), slider->thumb->layoutBounds().center().x());
    ui.release();
    EXPECT_FALSE(shownTip(*slider));
}

TEST(Slider, AVerticalOneRisesUpwardsAndKeepsItsDragFromAScroller)
{
    UI ui;
    ui.theme.touch = true;
    ui.pointer = User::Pointer::Finger;
    Group* viewport = ui.add<RyScroller>(With::size(300, 300))->addViewport();
    viewport->add<UIComponent>(With::size(10, 900));
    auto* slider = viewport->add<RyVSlider>(With::height(232));
    ui.refresh();
    const QSizeF measured = slider->measuredSize();

    // The drag starts at the middle, which stands for 5, and rises three steps of 20. The
    // neighbour 900 high leaves the scroller room to move, so a position of 0 means that the
    // slider kept the drag.
    ui.drag({slider, {16, 116}}, {0, -60});
    EXPECT_EQ(slider->value(), 8);
    EXPECT_EQ(viewport->verticalScrollPosition(), 0);
    EXPECT_EQ(slider->measuredSize(), measured);
    ui.key(Qt::Key_Up);
    EXPECT_EQ(slider->value(), 9);

    ui.theme.colors["buttonColor1Down"] = 0x0000ff;
    ui.refresh();
    EXPECT_EQ(ui.pixel(slider->thumb), 0x0000ff);

    slider->setStyle(Style::chromeColor, 0x00ff00);
    EXPECT_EQ(ui.pixel({slider, {16, 200}}), 0x00ff00);

    slider->setEnabled(false);
    ui.click({slider, {16, 200}});
    EXPECT_EQ(slider->value(), 9);
}

TEST(Slider, AThemeReplacesTheSkinsOfTrackAndThumbByName)
{
    class OtherTrackSkin : public RySliderTrackSkin {};
    class OtherThumbSkin : public RySliderThumbSkin {};

    UI ui;
    ui.theme.skins["RySliderTrackSkin"] = Class<Skin>::of<OtherTrackSkin>();
    ui.theme.skins["RySliderThumbSkin"] = Class<Skin>::of<OtherThumbSkin>();
    const Slider* sliders[] = {ui.add<RyHSlider>(), ui.add<RyVSlider>()};
    for (const Slider* slider : sliders) {
        EXPECT_TRUE(dynamic_cast<OtherTrackSkin*>(slider->track->skin()));
        EXPECT_TRUE(dynamic_cast<OtherThumbSkin*>(slider->thumb->skin()));
    }
}

} // namespace ry::test
