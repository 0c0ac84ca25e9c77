/*
 * Installs the example skin package in storage, switches a button on stage to it, back and to it
 * again, and judges each step by pixels. The manager's change event triggers a walk over the
 * stage, which is how the existing button gets its new skin.
 */
#include "ryComponents/buttons/RyButton.h"
#include "ryCore/uiManager/DynamicSkinManager.h"
#include "ryPlatform/files/Files.h"
#include "ryPlatform/files/Storage.h"
#include "ryToolkit/display/With.h"
#include "support/UI.h"

namespace ry {
namespace {

TEST(ExampleSkin, RestylesAButtonOnScreenAndLeavesNoTraceWhenRemoved)
{
    ASSERT_TRUE(
        files::replace(storage::path("skins/Qelvo_DynamicSkin_Harbour.qpkg"), *files::read(QELVO_EXAMPLE_SKIN)));
    test::UI ui;
    DynamicSkinManager manager;
    ui.walk.setSkinManager(&manager);
    manager.addEventListener(Event::CHANGE, &ui.walk, [&] { ui.walk.refreshElements(ui.stage); });

    auto* button = ui.add<RyButton>(With::size(100, 100), Style::dynamicIcon("LoadingIndicator"));
    const Class<Skin> builtInSkin = Skin::builtIn("RyButtonSkin");
    const QImage builtInLook = ui.grab();
    const QPointF face(50, 50);
    // A point where the built-in spinner has a spoke but the package's has only face colour, so it
    // tells the two icons apart.
    const QPointF innerEndOfSpoke(50, 32);
    EXPECT_EQ(ui.pixel(face), 0x3b3636u);
    EXPECT_EQ(ui.pixel(innerEndOfSpoke), 0xffffffu);

    const auto switchToHarbour = [&] {
        // The log is attached before the switch so that the change cannot be missed. The wait is
        // needed because the package may not be ready when setSkin returns.
        const test::EventLog changes(manager, Event::CHANGE);
        manager.setSkin("Harbour");
        EXPECT_TRUE(test::waitUntil([&] { return !changes.names().isEmpty(); }));
    };
    switchToHarbour();
    EXPECT_EQ(ui.pixel(face), 0x17405cu);
    EXPECT_EQ(ui.pixel(innerEndOfSpoke), 0x17405cu) << "The package's spinner has dots further out.";
    EXPECT_EQ(ui.pixel({50, 23}), 0xffffffu) << "The colour that the package leaves out is the built-in one.";
    EXPECT_FALSE(builtInSkin.isInstance(button->skin()));

    // Going back to the built-in skin takes effect at once, without a wait, and must restore the
    // whole picture.
    manager.setSkin("");
    EXPECT_EQ(ui.grab(), builtInLook);
    EXPECT_TRUE(builtInSkin.isInstance(button->skin()));

    switchToHarbour();
    EXPECT_EQ(ui.pixel(face), 0x17405cu);
}

} // namespace
} // namespace ry
