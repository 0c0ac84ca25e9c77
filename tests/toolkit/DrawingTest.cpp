/*
 * Draws primitives, clipped columns, floating elements and filtered groups in a test window, then
 * compares single pixels with the expected colours. Frame callbacks are checked by counting ticks
 * while an element is moved away, hidden or blurred. Colours double as identifiers in places, so
 * that a pixel tells which element was drawn there.
 */
#include "ryToolkit/graphics/BitmapImage.h"
#include "ryToolkit/graphics/Ellipse.h"
#include "ryToolkit/graphics/Line.h"
#include "ryToolkit/graphics/Rect.h"
#include "ryToolkit/graphics/SvgGraphic.h"
#include "ryToolkit/layout/HGroup.h"
#include "ryToolkit/layout/VGroup.h"
#include "ryToolkit/text/Label.h"
#include "support/UI.h"

namespace ry::test {
namespace {

constexpr QRgb white = 0xffffff;
constexpr QRgb red = 0xff0000;
constexpr QRgb blue = 0x0000ff;

// Counts the item itself and everything below it, so a leaf gives 1.
int itemCount(const QQuickItem& item)
{
    int count = 1;
    for (const QQuickItem* child : item.childItems())
        count += itemCount(*child);
    return count;
}

TEST(Drawing, ShowsEveryPrimitiveWithSharpEdgesAtAnyDensity)
{
    // The filled half ends at x 30 once the icon is 60 wide, which is why 29.4 is probed as blue
    // and 30.4 as white. The blue comes from the tint set below.
    const IconClass leftHalf(R"(<svg viewBox="0 0 2 2"><rect width="1" height="2"/></svg>)");
    // Twice as wide as high, so in a 60 by 60 box it is drawn 60 by 30, from y 15 to 45. That
    // leaves y 10 white.
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(red);

    for (const int density : {160, 320}) {
        UI ui({500, 100}, density);
        // The fractional padding puts the elements between pixels, where edges would blur if they
        // were not aligned to the pixel grid.
        auto* row = ui.add<HGroup>(With::padding(10.3), With::gap(10));
        const auto side = With::size(60, 60);
        auto* rect = row->add<Rect>(side, With::fill(red), With::stroke(blue, 2), With::radius(12));
        auto* tab = row->add<Rect>(side, With::fill(red), With::radius(20, 0, 20, 0));
        auto* disc = row->add<Ellipse>(side, With::fill(red));
        auto* line = row->add<Line>(With::height(60), With::stroke(blue));
        auto* icon = row->add<SvgGraphic>(side, [&](SvgGraphic& graphic) { graphic.setSource(leftHalf); });
        auto* photo = row->add<BitmapImage>(side, [&](BitmapImage& image) { image.setSource(picture); });
        auto* label = row->add<Label>(With::size(100, 60), With::text("Wide text"), Style::backgroundColor(blue),
                                      Style::color(white), Style::verticalAlign(VerticalAlign::Middle),
                                      Style::textAlign(TextAlign::Center), Style::fontFamily("Open Sans"));
        icon->setTint(blue);

        // Points are relative to their element. The disc has radius 30, and (5, 5) lies 25 * 1.41
        // = 35 from its centre, so it is white. The stroke stays within the bounds: y 1 is blue
        // and y -0.9 is white.
        const std::tuple<DisplayObject*, QPointF, QRgb> cases[] = {
            {rect, {30, 30}, red},   {rect, {30, 1}, blue},    {rect, {1, 1}, white},   {rect, {30, -0.9}, white},
            {tab, {2, 2}, white},    {tab, {58, 2}, red},      {disc, {30, 30}, red},   {disc, {5, 5}, white},
            {line, {0.4, 30}, blue}, {line, {1.4, 30}, white}, {icon, {29.4, 9}, blue}, {icon, {30.4, 9}, white},
            {photo, {30, 30}, red},  {photo, {30, 10}, white}, {label, {2, 2}, blue},
        };
        for (const auto& [element, point, color] : cases)
            EXPECT_EQ(ui.pixel({element, point}), color) << row->elementIndex(element) << " at " << density;

        // Where glyphs fall depends on the font, so no single pixel is probed for the text. The
        // whole picture must differ once the text is gone.
        const QImage withText = ui.grab();
        ui.saveScreenshot(QString("primitives-%1").arg(density));
        label->setText("");
        EXPECT_NE(ui.grab(), withText);
    }
}

TEST(Drawing, AViewportKeepsOnlyWhatIsInViewInTheWindow)
{
    UI ui;
    auto* viewport = ui.add<Group>(With::size(100, 100));
    viewport->setClipAndEnableScrolling(true);
    auto* column = viewport->add<VGroup>(With::gap(0));
    // Each row is filled with its own index as the colour, so a pixel read back names the row.
    for (QRgb row = 0; row < 1000; ++row)
        column->add<Group>()->add<Rect>("fill", With::size(100, 20), With::fill(row));
    const auto fillOf = [&](int row) { return static_cast<Rect*>(column->elementAt(row)->findElement("fill")); };

    // Scrolls to 10010. Window y 5 is then 10015 / 20, in row 500, and y 95 is 10105 / 20, in row
    // 505. The viewport ends at 100, so y 105 shows the white ground.
    viewport->setVerticalScrollPosition(500 * 20 + 10);
    EXPECT_EQ(ui.pixel({50, 5}), 500u);
    EXPECT_EQ(ui.pixel({50, 95}), 505u);
    EXPECT_EQ(ui.pixel({50, 105}), white);
    EXPECT_EQ(ui.stage.elementUnder({50, 15}), column->elementAt(501));
    // Building every row would take over 2000 items. The low limit holds only if rows out of view
    // have none in the window.
    EXPECT_LT(itemCount(*ui.stage.window().contentItem()), 40);

    // What changes out of view shows when it returns, be it by scrolling or by moving itself.
    viewport->setVerticalScrollPosition(0);
    ui.settle();
    fillOf(502)->setFill(red);
    // Row 900 starts at 18000, so its fill moves up to y 0 while the row itself stays out of view.
    // The fill must be found by its own position, not by that of its row.
    fillOf(900)->setLayoutPosition({0, -900 * 20});
    EXPECT_EQ(ui.pixel({50, 5}), 900u);
    viewport->setVerticalScrollPosition(502 * 20);
    EXPECT_EQ(ui.pixel({50, 5}), red);
}

TEST(Drawing, AFloatingElementEscapesClipsAndFollowsItsScaledParent)
{
    UI ui;
    auto* dialog = ui.add<Group>(With::x(100), With::y(100), With::size(100, 20));
    dialog->setClipAndEnableScrolling(true);
    auto* dropDown = dialog->add<Group>(With::floating(true), With::y(20));
    dropDown->add<Rect>(With::size(100, 100), With::fill(red));
    // Added last and over the full size, so it would cover the drop-down if that were drawn in the
    // usual order.
    ui.add<Group>(With::fullSize)->add<Rect>(With::fullSize, With::fill(blue));
    EXPECT_EQ(ui.pixel({190, 210}), red);

    // At half scale the drop-down covers x 100 to 150 and y 110 to 160, so (145, 155) hits it and
    // (155, 155) does not.
    dialog->setScale(0.5);
    EXPECT_EQ(ui.pixel({145, 155}), red);
    EXPECT_EQ(ui.pixel({155, 155}), blue);
    EventLog clicks(*dropDown, MouseEvent::CLICK);
    EventLog bubbled(*dialog, MouseEvent::CLICK);
    ui.click({145, 155});
    EXPECT_EQ(clicks.names().size(), 1);
    // A click on the floating child does not bubble to the dialog it belongs to.
    EXPECT_EQ(bubbled.names().size(), 0);

    dialog->setVisible(false);
    EXPECT_EQ(ui.pixel({145, 155}), blue);
}

TEST(Drawing, FramesTickOnlyInViewAndAreDrawnOnlyForAChange)
{
    UI ui;
    auto* holder = ui.add<Group>();
    auto* spinner = holder->add<Rect>(With::size(10, 10), With::fill(red));
    int ticks = 0;
    spinner->startFrames([&] { spinner->setRotation(++ticks); });
    const int framesAtStart = ui.stage.framesDrawn();
    ui.advanceFrames(3);
    EXPECT_EQ(ticks, 3);
    // Ticking and drawing are counted apart, and the drawn frame is waited for.
    EXPECT_TRUE(waitUntil([&] { return ui.stage.framesDrawn() > framesAtStart; }));

    // Far outside the window the callback rests. Missed frames are not made up for: one frame
    // after the return gives 4, not 7.
    holder->setX(5000);
    ui.advanceFrames(3);
    EXPECT_EQ(ticks, 3);
    holder->setX(0);
    ui.advanceFrames(1);
    EXPECT_EQ(ticks, 4);

    holder->setVisible(false);
    ui.advanceFrames(3);
    EXPECT_EQ(ticks, 4);
    holder->setVisible(true);
    ui.advanceFrames(1);
    EXPECT_EQ(ticks, 5);
}

TEST(Drawing, FramesStandStillUnderABlurAndGoOnWhenItComesOff)
{
    constexpr BlurFilter blur{4, 2, 3};
    // Used as an index into the levels array below, so both must keep the same order.
    enum Level { Holder, Parent, Spinner };
    struct Case {
        const char* name;
        Filter filter;
        Level filtered;
        bool parentFloats;
        // How many of the three frames advanced under the filter still reach the callback.
        int ticksWhileFiltered;
    };
    // A blur stops the frames of everything drawn through it. A floating parent is drawn outside
    // its ancestors, so a blur on the holder no longer reaches the spinner, while one on the
    // parent itself does.
    const Case cases[] = {
        {"a blur on an ancestor", blur, Holder, false, 0},
        {"a blur on the element itself", blur, Spinner, false, 0},
        {"a glow on an ancestor", GlowFilter{}, Holder, false, 3},
        {"a blur on what a floating parent floats out of", blur, Holder, true, 3},
        {"a blur on a floating parent", blur, Parent, true, 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        UI ui;
        auto* holder = ui.add<Group>();
        auto* parent = holder->add<Group>(With::floating(each.parentFloats));
        auto* spinner = parent->add<Rect>(With::size(10, 10), With::fill(red));
        int ticks = 0;
        spinner->startFrames([&] { spinner->setRotation(++ticks); });
        // One tick before the filter is set proves that the callback runs at all, and accounts for
        // the 1 in the sums below.
        ui.advanceFrames(1);

        DisplayObject* const levels[] = {holder, parent, spinner};
        levels[each.filtered]->setFilter(each.filter);
        ui.advanceFrames(3);
        EXPECT_EQ(ticks, 1 + each.ticksWhileFiltered);
        levels[each.filtered]->setFilter({});
        ui.advanceFrames(1);
        EXPECT_EQ(ticks, 2 + each.ticksWhileFiltered);
    }
}

TEST(Drawing, WithoutShadersAFilteredElementStillShows)
{
    UI ui;
    auto* group = ui.add<Group>();
    group->add<Rect>(With::size(100, 100), With::fill(red));
    group->setFilter(BlurFilter{4, 2, 3});
    // The mask spans x 20 to 80, so x 50 stays red and x 10 is cut off although the filter itself
    // has no effect to show.
    group->setMask(Mask{{20, 20, 60, 60}, 10});
    EXPECT_EQ(ui.pixel({50, 50}), red);
    EXPECT_EQ(ui.pixel({10, 50}), white);
}

} // namespace
} // namespace ry::test
