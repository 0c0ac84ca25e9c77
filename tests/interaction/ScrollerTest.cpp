/*
 * Drives a scroller with mouse, wheel and finger and compares the resulting scroll positions, bar
 * geometry and pixels with worked-out numbers. The fixture's build() makes a 400 by 400 scroller
 * with a viewport and one content component; buildForTouch() switches theme and pointer to touch
 * before that. ScrollBarTest repeats its cases for both axes, describing points and boxes along
 * and across the axis. Tests that change content or styles call ui.settle() or ui.refresh() before
 * they read the layout.
 */
#include "ryComponents/scrolling/RyScroller.h"
#include "ryComponents/text/RyLabel.h"
#include "ryDynamicSkins/Default/skinClasses/scrolling/RyScrollerSkin.h"
#include "ryToolkit/events/MouseEvent.h"
#include "ryToolkit/layout/Geometry.h"
#include "ryToolkit/layout/VGroup.h"
#include "support/UI.h"

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace ry::test {

namespace {

constexpr qreal barThickness = 50;

class ScrollerTest : public testing::Test {
protected:
    /// A scroller of 400 by 400 at the stage's origin.
    void build(QSizeF contentSize)
    {
        // A dynamicScrollbarSize of 0 leaves the fixed thickness of 50 in force; with 70, a later
        // test gets about 54.4 instead.
        scroller = ui.stage.add<RyScroller>(With::size(400, 400), Style::dynamicScrollbarSize(0),
                                            Style::scrollbarSize(barThickness));
        viewport = scroller->addViewport();
        content = viewport->add<UIComponent>(With::size(contentSize.width(), contentSize.height()));
        ui.refresh();
    }

    void buildForTouch(QSizeF contentSize)
    {
        ui.theme.touch = true;
        ui.pointer = User::Pointer::Finger;
        build(contentSize);
    }

    /// Drags and stands still before lifting, so that nothing is thrown.
    void pull(QPointF from, QPointF distance)
    {
        ui.press(from);
        ui.moveTo(from + distance);
        ui.advance(200ms);
        ui.release();
    }

    qreal top() const { return viewport->verticalScrollPosition(); }

    UI ui;
    RyScroller* scroller = nullptr;
    Group* viewport = nullptr;
    UIComponent* content = nullptr;
};

/// For what must be the same in both directions.
class ScrollBarTest : public ScrollerTest, public testing::WithParamInterface<Axis> {
protected:
    void SetUp() override
    {
        // Content 2000 long in a view of 400 gives a range of 1600, the basis of the numbers in
        // these tests.
        build(geometry::oriented<QSizeF>(axis, 2000, 100));
        bar = scroller->scrollBar(axis);
    }

    qreal position() const { return geometry::along(axis, viewport->scrollPosition()); }
    QRectF box(qreal start, qreal length) const
    {
        return {geometry::oriented<QPointF>(axis, start, 0), geometry::oriented<QSizeF>(axis, length, barThickness)};
    }

    const Axis axis = GetParam();
    ScrollBar* bar = nullptr;
};

INSTANTIATE_TEST_SUITE_P(Both, ScrollBarTest, testing::ValuesIn(geometry::bothAxes));

} // namespace

TEST_F(ScrollerTest, BarsComeAndGoWithTheContentAndThePolicy)
{
    struct Case {
        QSizeF content;
        ScrollPolicy vertical;
        QSizeF viewport;
    };
    // Order matters, as the component is reused: the 390 case starts with both bars left by the
    // 380 case. A bar takes 50, so content 380 wide no longer fits beside the vertical bar (350),
    // whereas 390 fits once both are gone.
    const Case cases[] = {
        {{400, 400}, ScrollPolicy::Auto, {400, 400}}, {{300, 900}, ScrollPolicy::Auto, {350, 400}},
        {{380, 900}, ScrollPolicy::Auto, {350, 350}}, // One bar makes the other necessary,
        {{390, 390}, ScrollPolicy::Auto, {400, 400}}, // but they do not keep each other.
        {{300, 900}, ScrollPolicy::Off, {400, 400}},  {{100, 100}, ScrollPolicy::On, {350, 400}},
    };
    build({});
    for (const Case& c : cases) {
        content->setSize(c.content.width(), c.content.height());
        scroller->setStyle(Style::verticalScrollPolicy, c.vertical);
        ui.settle();
        EXPECT_EQ(viewport->size(), c.viewport) << testing::PrintToString(c.content);
        EXPECT_EQ(scroller->verticalScrollBar->visible(), c.viewport.width() < 400);
        EXPECT_EQ(scroller->horizontalScrollBar->visible(), c.viewport.height() < 400);
    }

    // Relies on the last case, where policy On keeps a bar although the content fits.
    const ScrollBar* idle = scroller->verticalScrollBar;
    EXPECT_EQ(idle->skin()->alpha(), 0.5);
    EXPECT_FALSE(idle->thumb->visible());
    EXPECT_FALSE(idle->incrementButton->enabled());
}

TEST_F(ScrollerTest, ContentThatFitsOnlyBesideABarSettles)
{
    build({});
    content->setPercentWidth(100);
    // Without a bar the content is 400 wide and 420 high, which needs one; beside a bar it is 350
    // wide and 367.5 high, which does not. Layout must stop with the bar shown instead of
    // switching back and forth.
    const auto keepProportions = [this] { content->setHeight(1.05 * content->width()); };
    content->addEventListener(DisplayEvent::RESIZE, content, keepProportions);
    const TraceLog traces;
    ui.settle();
    EXPECT_EQ(viewport->size(), QSizeF(350, 400));
    EXPECT_THAT(traces.lines(), IsEmpty());
}

TEST_F(ScrollerTest, ThePositionStaysWithinContentThatShrinks)
{
    build({100, 1000});
    ui.wheel(scroller, -2);
    EXPECT_EQ(top(), 120);
    // One wheel step is 60, so this asks for 3000 more and stops at 1000 - 400 = 600.
    ui.wheel(scroller, -50);
    EXPECT_EQ(top(), 600);

    content->setHeight(500);
    ui.settle();
    EXPECT_EQ(top(), 100);
    EXPECT_EQ(scroller->verticalScrollBar->value(), 100);
}

TEST_P(ScrollBarTest, TheThumbShowsAndDragsTheViewBetweenSquareButtons)
{
    EXPECT_EQ(bar->decrementButton->layoutBounds(), box(0, 50));
    EXPECT_EQ(bar->track->layoutBounds(), box(50, 300));
    EXPECT_EQ(bar->incrementButton->layoutBounds(), box(350, 50));
    // The thumb takes the visible share of the track: 300 * 400 / 2000 = 60.
    EXPECT_EQ(bar->thumb->layoutBounds(), box(50, 60));

    // The thumb can travel 300 - 60 = 240, so 120 is half the range of 1600. The 200 across the
    // bar has no effect.
    ui.drag(bar->thumb, geometry::oriented<QPointF>(axis, 120, -200));
    EXPECT_EQ(position(), 800);
    EXPECT_EQ(bar->thumb->layoutBounds(), box(170, 60));

    content->setSize(geometry::oriented<QSizeF>(axis, 1e5, 100).width(),
                     geometry::oriented<QSizeF>(axis, 1e5, 100).height());
    viewport->setScrollPosition(geometry::oriented<QPointF>(axis, 1e6, 0));
    ui.settle();
    // The visible share would be 300 * 400 / 100000 = 1.2, so the thumb stops shrinking at the
    // bar's thickness, and at the far end it starts at 350 - 50 = 300.
    EXPECT_EQ(bar->thumb->layoutBounds(), box(300, barThickness));
}

TEST_P(ScrollBarTest, AHeldEndButtonRepeatsWhileThePointerIsOverIt)
{
    const Spot corner(bar->incrementButton, {5, 5});
    ui.press(corner);
    EXPECT_EQ(ui.pixel(corner), ui.theme.getColor("buttonColor1Down"));
    ui.advance(490ms);
    // The press itself steps by 40. Nothing repeats within 490 ms; two more steps have come by 560
    // ms.
    EXPECT_EQ(position(), 40);
    ui.advance(70ms);
    EXPECT_EQ(position(), 120);

    ui.moveTo({700, 500});
    EXPECT_EQ(ui.pixel(corner), ui.theme.getColor("buttonColor1Up"));
    ui.advance(200ms);
    ui.moveTo(corner);
    ui.release();
    ui.advance(200ms);
    EXPECT_EQ(position(), 120);
}

TEST_P(ScrollBarTest, AHeldTrackPagesUntilTheThumbReachesThePointer)
{
    ui.press({bar->track, geometry::oriented<QPointF>(axis, 200, 20)});
    EXPECT_EQ(position(), 400);
    // A page is 400. At 1200 the thumb covers 1200 / 1600 * 240 = 180 to 240 of the track, which
    // includes the pointer at 200, so paging ends before 1600.
    ui.advance(2s);
    EXPECT_EQ(position(), 1200);
}

TEST_F(ScrollerTest, TheThemeChoosesModeSkinAndThickness)
{
    build({100, 1000});
    pull({50, 300}, {0, -100});
    EXPECT_EQ(top(), 0) << "the mouse does not drag content";

    viewport->setVerticalScrollPosition(70);
    scroller->setStyle(Style::dynamicScrollbarSize, 70);
    ui.theme.touch = true;
    ui.refresh();
    EXPECT_EQ(top(), 70);
    EXPECT_EQ(viewport->width(), 400);
    EXPECT_NEAR(scroller->verticalScrollBar->width(), 54.4, 0.1);
    ASSERT_TRUE(scroller->contentBottomMarker);
    EXPECT_NEAR(scroller->contentBottomMarker->y(), 400 - 36.3, 0.1);

    scroller->setStyle(Style::dynamicSkinTouch, "Unknown");
    ui.refresh();
    // A skin name that the theme does not know falls back to this skin.
    EXPECT_TRUE(Class<Skin>::of<RyScrollerSkin>().isClassOf(scroller->skin()));
}

TEST_F(ScrollerTest, MarkersShowWhereContentLiesBeyondAnEdge)
{
    buildForTouch({1000, 1000});
    // The horizontal offset is 600 minus the vertical one, so one position tests opposite ends. An
    // end marker needs more than 3 units of hidden content: at 596 there are 4, at 597 just 3. A
    // start marker already shows at 1 unit.
    const std::tuple<qreal, bool, bool> cases[] = {
        {0, false, true}, {1, true, true}, {596, true, true}, {597, true, false}, {600, true, false}};
    for (const auto& [position, before, after] : cases) {
        viewport->setScrollPosition({600 - position, position});
        ui.settle();
        EXPECT_EQ(scroller->contentTopMarker->visible(), before) << position;
        EXPECT_EQ(scroller->contentBottomMarker->visible(), after) << position;
        EXPECT_EQ(scroller->contentLeftMarker->visible(), position < 600) << position;
        EXPECT_EQ(scroller->contentRightMarker->visible(), position > 3) << position;
    }
}

TEST_F(ScrollerTest, AMarkerShowsOverDarkAndLightContentAndCoversNoText)
{
    constexpr qreal rowPadding = 8;
    ui.theme.touch = true;
    scroller = ui.stage.add<RyScroller>(With::size(400, 400), Style::dynamicScrollbarSize(0),
                                        Style::scrollbarSize(barThickness));
    viewport = scroller->addViewport<VGroup>(With::gap(0));
    std::vector<RyLabel*> rows;
    for (int row = 0; row < 20; ++row) {
        rows.push_back(viewport->add<RyLabel>(With::fullWidth, With::padding(12, rowPadding),
                                              With::text("The month of the first frost, and of the harvest")));
    }
    ui.refresh();
    const auto markerPixels = [this] {
        // What the marker changes of the picture.
        const QImage marked = ui.grab();
        // Hiding the marker by alpha keeps the layout, so the two pictures differ just in its
        // pixels.
        scroller->contentBottomMarker->setAlpha(0);
        ui.settle();
        const QImage unmarked = ui.grab();
        scroller->contentBottomMarker->setAlpha(1);
        ui.settle();
        std::vector<std::pair<QPointF, QRgb>> changed;
        const QPointF origin = ui.stage.mapToWindow({0, 0});
        const qreal pixelsPerUnit =
            (ui.stage.mapToWindow({1, 0}).x() - origin.x()) * ui.stage.window().effectiveDevicePixelRatio();
        for (int y = 0; y < marked.height(); ++y) {
            for (int x = 0; x < marked.width(); ++x) {
                if (marked.pixel(x, y) != unmarked.pixel(x, y))
                    changed.emplace_back((QPointF(x, y) + QPointF(0.5, 0.5)) / pixelsPerUnit - origin,
                                         marked.pixel(x, y));
            }
        }
        return changed;
    };

    // The last row in view ends on the edge.
    const RyLabel* last = rows[15];
    viewport->setVerticalScrollPosition(last->y() + last->height() - 400);
    ui.settle();
    ASSERT_TRUE(scroller->contentBottomMarker->visible());
    const QRectF lastRow = last->mapToStage(QRectF({0, 0}, last->size()));
    ASSERT_EQ(lastRow.bottom(), 400);
    const QRectF text = lastRow.adjusted(0, rowPadding, 0, -rowPadding);
    const auto covered = markerPixels();
    // Without this check, none_of would pass on an empty list.
    EXPECT_FALSE(covered.empty());
    EXPECT_TRUE(std::ranges::none_of(covered, [&](const auto& pixel) { return text.contains(pixel.first); }));

    for (const QRgb background : {0x3b3636u, 0xffffffu, 0x808080u}) {
        for (RyLabel* row : rows)
            row->setStyle(Style::backgroundColor, background);
        ui.settle();
        const auto standsOut = [background](const auto& pixel) {
            const QColor shown(pixel.second);
            const QColor behind(background);
            // Mid grey has lightness 128, so there the marker needs a part below 28 or above 228.
            return std::abs(shown.lightness() - behind.lightness()) > 100;
        };
        EXPECT_TRUE(std::ranges::any_of(markerPixels(), standsOut)) << std::hex << background;
    }
}

TEST_F(ScrollerTest, ADragThatScrollsIsNoClickAndAShakyTapIsOne)
{
    buildForTouch({400, 1000});
    EventLog log(*content, MouseEvent::CLICK);
    pull({200, 390}, {3, -6}); // Through the bottom marker.
    EXPECT_THAT(log.take(), ElementsAre("click"));
    EXPECT_EQ(top(), 0);

    pull({200, 300}, {20, -210});
    ui.advanceFrames(30);
    EXPECT_THAT(log.take(), IsEmpty());
    // The first 10 of the 210 units are spent on recognising the drag. The 20 sideways have
    // nowhere to go, as the content is just 400 wide.
    EXPECT_EQ(viewport->scrollPosition(), QPointF(0, 200));
}

TEST_F(ScrollerTest, AThrowGlidesOnUntilAFingerOrCodeStopsIt)
{
    buildForTouch({400, 50000});
    EventLog log(*content, MouseEvent::MOUSE_DOWN, MouseEvent::CLICK);
    // Unlike pull(), this lifts without a pause, so the content keeps its speed.
    ui.drag({200, 350}, {0, -300});
    const qreal released = top();
    ui.advanceFrames(10);
    EXPECT_GT(top(), released + 200);
    EXPECT_TRUE(scroller->verticalScrollBar->visible());

    log.take();
    const qreal caught = top();
    // The tap is used up by stopping the glide: the content gets neither the press nor the click.
    ui.tap({200, 200});
    ui.advanceFrames(10);
    EXPECT_NEAR(top(), caught, 0.5);
    EXPECT_THAT(log.take(), IsEmpty());
    EXPECT_FALSE(scroller->verticalScrollBar->visible());

    ui.drag({200, 350}, {0, -300});
    viewport->setVerticalScrollPosition(0);
    ui.advanceFrames(10);
    EXPECT_EQ(top(), 0);
    ui.tap({200, 200});
    EXPECT_THAT(log.take(), Contains("click"));
}

TEST_F(ScrollerTest, ContentResistsPastItsEndsAndSpringsBack)
{
    buildForTouch({400, 800});
    ui.press({200, 50});
    ui.moveTo({200, 350});
    EXPECT_THAT(top(), testing::AllOf(testing::Lt(-50), testing::Gt(-200)));
    EXPECT_FALSE(scroller->contentTopMarker->visible());
    ui.advance(200ms);
    ui.release();
    ui.advanceFrames(60);
    EXPECT_EQ(top(), 0);

    ui.drag({200, 390}, {0, -380}, 3);
    qreal farthest = 0;
    // The overshoot passes, so its peak has to be sampled frame by frame.
    for (int frame = 0; frame < 90; ++frame) {
        ui.advanceFrames();
        farthest = std::max(farthest, top());
    }
    EXPECT_THAT(farthest, testing::AllOf(testing::Gt(410), testing::Le(500)));
    EXPECT_EQ(top(), 400);
    EXPECT_FALSE(scroller->isMoving());
}

TEST_F(ScrollerTest, WhatAnInnerScrollerHasNoRoomForGoesToTheOuter)
{
    buildForTouch({1000, 1000});
    Group* inner = viewport->add<RyScroller>(With::size(400, 400))->addViewport();
    inner->add<UIComponent>(With::size(100, 500));
    ui.refresh();

    // The inner range is 500 - 400 = 100; 10 of the 110 go to recognising the drag. With the inner
    // one at its end, the next pull moves the outer by 40 - 10 = 30, and the sideways one by 60 -
    // 10 = 50.
    pull({300, 300}, {0, -110});
    EXPECT_EQ(inner->verticalScrollPosition(), 100);
    EXPECT_EQ(top(), 0);
    pull({300, 300}, {0, -40});
    pull({300, 300}, {-60, 0});
    EXPECT_EQ(viewport->scrollPosition(), QPointF(50, 30));

    // Two steps are 120, yet the inner scroller takes 100 and the rest is dropped: the outer stays
    // at 30 until the next turn.
    ui.wheel({200, 200}, 2);
    EXPECT_EQ(inner->verticalScrollPosition(), 0);
    EXPECT_EQ(top(), 30);
    ui.wheel({200, 200}, 2);
    EXPECT_EQ(top(), 0);
}

TEST_F(ScrollerTest, TheContentMayBeDeletedUnderTheFinger)
{
    buildForTouch({400, 5000});
    ui.press({200, 350});
    ui.moveTo({200, 200});
    // The drag is still in progress, and content goes with its parent. Both fixture pointers
    // dangle from here on, so the test asks the scroller alone.
    delete viewport;
    ui.moveTo({200, 100});
    ui.release();
    ui.advanceFrames(5);
    EXPECT_FALSE(scroller->isMoving());
}

} // namespace ry::test
