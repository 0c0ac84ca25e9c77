/*
 * Puts a blur, a glow and a mask on a group with a black square, and compares single pixels and
 * whole grabs to see that each effect shows and that the blur leaves no trace.
 */
#include "ryToolkit/graphics/Rect.h"
#include "ryToolkit/text/Label.h"
#include "support/UI.h"

namespace ry::test {
namespace {

constexpr QRgb white = 0xffffff;
constexpr QRgb black = 0x000000;

/// A black square from 40 to 80 in a group 120 wide and high.
Group* addSquare(UI& ui)
{
    auto* group = ui.add<Group>(With::size(120, 120));
    group->add<Rect>(With::edges(40), With::fill(black));
    return group;
}

TEST(Effects, ABlurSpreadsFurtherAcrossThanDownAndComesOffAgain)
{
    UI ui({300, 120}, 320);
    Group* group = addSquare(ui);
    group->add<Label>(With::text("Behind a dialog"));
    const QImage sharp = ui.grab();

    group->setFilter(BlurFilter{4, 2, 3});
    ui.saveScreenshot("blur");
    EXPECT_LT(qGray(ui.pixel({60, 60})), 8);
    // The square begins at 40, so this point is 2 to its left and (60, 38) is 2 above it. The
    // wider spread across makes the left one darker.
    EXPECT_LT(qGray(ui.pixel({38, 60})), 230);
    EXPECT_LT(qGray(ui.pixel({38, 60})), qGray(ui.pixel({60, 38})));

    const QImage blurred = ui.grab();
    // The blurred picture is kept, but made again for what changes beneath it.
    auto* square = static_cast<Rect*>(group->elementAt(0));
    square->setFill(white);
    EXPECT_EQ(ui.pixel({60, 60}), white);
    square->setFill(black);
    EXPECT_EQ(ui.grab(), blurred);
    // Hiding the group has to hide its blurred picture as well, not just the square beneath.
    group->setVisible(false);
    EXPECT_EQ(ui.pixel({60, 60}), white);
    group->setVisible(true);
    EXPECT_EQ(ui.grab(), blurred);

    group->setFilter({});
    EXPECT_EQ(ui.grab(), sharp);
}

TEST(Effects, AGlowSurroundsAndAMaskRoundsOff)
{
    UI ui({300, 120});
    Group* group = addSquare(ui);
    group->setFilter(GlowFilter{.color = 0xff0000, .blur = 4, .strength = 5});
    ui.saveScreenshot("glow");
    EXPECT_EQ(ui.pixel({60, 60}), black);
    // White has as much red as green, so a lead of 100 just outside the square can only be the
    // glow.
    EXPECT_GT(qRed(ui.pixel({39, 60})), qGreen(ui.pixel({39, 60})) + 100);

    group->setFilter({});
    group->setMask(Mask{{45, 45, 30, 30}, 12});
    // The mask spans 45 to 75. The middle of its upper edge shows the square, the corner at (46,
    // 46) is rounded off, and (60, 42) is in the square but outside the mask.
    EXPECT_EQ(ui.pixel({60, 46}), black);
    EXPECT_EQ(ui.pixel({46, 46}), white);
    EXPECT_EQ(ui.pixel({60, 42}), white);
}

} // namespace
} // namespace ry::test
