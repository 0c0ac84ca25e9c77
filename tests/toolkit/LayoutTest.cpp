/*
 * Lays out groups, lines, tiles and labels and compares their bounds with figures worked out by
 * hand. Plain layouts need no window: they are built on the stack or under a bare frame and laid
 * out by validateNow. Labels need a UI, and their expected sizes are derived from the font in use,
 * so they do not depend on a certain typeface.
 */
#include "ryToolkit/graphics/Rect.h"
#include "ryToolkit/layout/HGroup.h"
#include "ryToolkit/layout/TileGroup.h"
#include "ryToolkit/layout/VGroup.h"
#include "ryToolkit/text/Label.h"
#include "support/UI.h"

namespace ry::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

TEST(Layout, PlacesByEdgesCentreAndPercentWithinBounds)
{
    Group group;
    group.setSize(200, 100);
    const auto natural = With::size(40, 20);
    // Right 5 gives x 200 - 5 - 40 = 155. Half the width beside left 100 is (200 - 100) / 2 = 50.
    // Scale 2 is applied before centring, so the box is 80 by 40 at (60, 30). A minimum of 150
    // wins over the 80 or 100 that the parent offers, and a height of NaN counts as not set.
    const std::pair<DisplayObject*, QRectF> cases[] = {
        {group.add<Rect>(natural, With::x(7), With::y(9)), {7, 9, 40, 20}},
        {group.add<Rect>(natural, With::edges(10)), {10, 10, 180, 80}},
        {group.add<Rect>(natural, With::right(5), With::bottom(5)), {155, 75, 40, 20}},
        {group.add<Rect>(natural, With::horizontalCenter(10), With::verticalCenter(0)), {90, 40, 40, 20}},
        {group.add<Rect>(natural, With::percentWidth(50), With::left(100)), {100, 0, 50, 20}},
        {group.add<Rect>(With::edges(0), With::maxWidth(120), With::minHeight(150)), {0, 0, 120, 150}},
        {group.add<Rect>(natural, With::centered, [](Rect& rect) { rect.setScale(2); }), {60, 30, 80, 40}},
        {group.add<Rect>(natural, With::edges(0), With::includeInLayout(false)), {0, 0, 40, 20}},
        {group.add<Rect>(natural, With::height(std::nan("")), With::minHeight(3)), {0, 0, 40, 3}},
    };
    group.validateNow();
    for (const auto& [element, bounds] : cases)
        EXPECT_EQ(element->layoutBounds(), bounds) << "element " << group.elementIndex(element);
    // The width is that of the element furthest right, 155 + 40, and the height comes from the
    // minimum of 150.
    EXPECT_EQ(group.contentSize(), QSizeF(195, 150));
}

TEST(Layout, SharesALineByPercentOnceTheBoundsAreMet)
{
    HGroup row;
    // Padding and three gaps leave 350 - 20 - 30 = 300, and the fixed element leaves 250. A
    // tenth-sized share would give held far less than its minimum, so it gets 100 first. The other
    // 150 is split 200 to 100, into 100 and 50.
    DisplayObject::configure(row, With::size(350, 40), With::padding(10), With::gap(10),
                             With::align(VerticalAlign::Middle));
    const auto* fixed = row.add<Rect>(With::size(50, 10));
    const auto* held = row.add<Rect>(With::percentWidth(10), With::minWidth(100), With::fullHeight);
    // Not shown, so it takes neither width nor a gap.
    row.add<Rect>(With::size(500, 10), With::shown(false));
    const auto* wide = row.add<Rect>(With::percentWidth(200));
    const auto* narrow = row.add<Rect>(With::percentWidth(100));
    row.validateNow();

    EXPECT_EQ(fixed->layoutBounds(), QRectF(10, 15, 50, 10));
    EXPECT_EQ(held->layoutBounds(), QRectF(70, 10, 100, 20));
    EXPECT_EQ(wide->layoutBounds(), QRectF(180, 20, 100, 0));
    EXPECT_EQ(narrow->layoutBounds(), QRectF(290, 20, 50, 0));
}

TEST(Layout, AStretchedColumnKeepsItsContentAndAViewportDoesNot)
{
    Group frame;
    frame.setSize(100, 50);
    auto* viewport = frame.add<Group>(With::fullSize);
    viewport->setClipAndEnableScrolling(true);
    // The rows need 3 * 31 - 2 = 91 with the overlap of 1. The column keeps that as content
    // although it is stretched to 50, while the viewport stays at 50 and can scroll.
    auto* column = viewport->add<VGroup>(With::fullSize, With::gap(-1));
    for (int row = 0; row < 3; ++row)
        column->add<Rect>(With::fullWidth, With::height(31));
    frame.validateNow();
    EXPECT_EQ(viewport->size(), QSizeF(100, 50));
    EXPECT_EQ(viewport->contentSize(), QSizeF(100, 91));

    // Deleting a child is enough to take it out of the layout: 2 * 31 - 1 = 61.
    delete column->elementAt(0);
    frame.validateNow();
    EXPECT_EQ(viewport->contentHeight(), 61);
}

TEST(Layout, TilesStartAsASquareAndReflowToTheirWidth)
{
    Group frame;
    auto* grid = frame.add<TileGroup>(With::gap(10));
    // The widest tile sets the cell to 40 by 20. Five tiles start in three columns and two rows: 3
    // * 40 + 20 = 140 by 2 * 20 + 10 = 50.
    for (int tile = 1; tile <= 5; ++tile)
        grid->add<Rect>(With::size(8 * tile, 20));
    frame.validateNow();
    EXPECT_EQ(grid->size(), QSizeF(140, 50));

    // Only two columns fit into 95, which makes three rows: 3 * 20 + 20 = 80. The fourth tile asks
    // for a width of 32 but is given the full cell of 40.
    grid->setWidth(95);
    frame.validateNow();
    EXPECT_EQ(grid->height(), 80);
    EXPECT_EQ(grid->elementAt(3)->layoutBounds(), QRectF(50, 30, 40, 20));
}

TEST(Label, WrapsToTheWidthItIsGivenAndEndsACutTextWithAnEllipsis)
{
    UI ui;
    auto* column = ui.add<VGroup>();
    auto* label = column->add<Label>(With::fullWidth, With::padding(5), With::text("alpha bravo delta"));
    ui.settle();
    const TextFormat format = TextFormat::of(*label);
    const auto heightOf = [&](int lines) { return lines * format.lineSpacing() + 10; };
    EXPECT_EQ(column->size(), QSizeF(format.widthOf("alpha bravo delta") + 10, heightOf(1)));

    // Less the padding, the text has the width of "bravo" plus 10, enough for each word but not
    // for two.
    column->setMaxWidth(format.widthOf("bravo") + 20);
    ui.settle();
    EXPECT_THAT(label->displayedLines(), ElementsAre("alpha", "bravo", "delta"));
    EXPECT_EQ(column->height(), heightOf(3));

    // Set on the column, so the label takes the limit by inheritance.
    column->setStyle(Style::maxDisplayedLines, 2);
    ui.settle();
    EXPECT_EQ(column->height(), heightOf(2));
    EXPECT_THAT(label->displayedLines().last().toStdString(), EndsWith("…"));

    column->setMaxWidth({});
    // The line break \r\n counts once, and tags are shown as plain text. The limit of two lines
    // still holds, so the second line is the last and carries the ellipsis.
    label->setText("a\r\n<b>b</b>\nc");
    ui.settle();
    EXPECT_THAT(label->displayedLines().last().toStdString(),
                testing::AllOf(testing::StartsWith("<b>"), EndsWith("…")));
}

TEST(Label, InheritsItsTypographyAndStartsAtTheSideThatItsLocaleReadsFrom)
{
    UI ui;
    auto* group = ui.add<Group>(Style::fontFamily("No Such Family, " + ui.theme.getFont("themeFont")));
    auto* label = group->add<Label>(With::text("ill ill"));
    const auto* plain =
        ui.add<Label>(With::y(100), With::text("ILL ILL"), Style::fontFamily(ui.theme.getFont("themeFont")));
    DisplayObject::configure(*group, Style::textCase(TextCase::Upper), Style::wordSpacing(10));
    ui.settle();
    // Upper case is applied for display, so both labels draw the same letters. The one space
    // between the words accounts for the 10.
    EXPECT_EQ(label->width(), plain->width() + 10);

    label->setWidth(200);
    // Compares a strip with one at x 400, where nothing is drawn. The label is 200 wide, so strips
    // at 0 and 100 show which half holds the text.
    const auto isBlank = [&](int x) { return ui.grab().copy(x, 0, 100, 30) == ui.grab().copy(400, 0, 100, 30); };
    EXPECT_TRUE(!isBlank(0) && isBlank(100));
    group->setStyle(Style::locale, "he_IL");
    EXPECT_TRUE(isBlank(0) && !isBlank(100));
    // A direction that is set outright wins over the one that follows from the locale.
    group->setStyle(Style::direction, TextDirection::LeftToRight);
    EXPECT_TRUE(!isBlank(0) && isBlank(100));
}

} // namespace
} // namespace ry::test
