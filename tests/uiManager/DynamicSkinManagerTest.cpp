/*
 * Checks that skins are loaded from signed packages in storage, looked up in the right order and
 * dropped again. The fixture stores one genuine package as "Ocean" before each test; tests ask for
 * skins by name, let the event loop finish the loads and then read colours, fonts, icons or screen
 * pixels. A lookup tries the loaded skin, then the built-in theme, then the added libraries, and
 * ends in a fixed default. Changes are counted through a log on the manager, which switchTo()
 * empties before and after its requests.
 */
#include "ryCore/uiManager/DynamicSkinManager.h"

#include "ryComponents/buttons/RyButton.h"
#include "ryCore/uiManager/Library.h"
#include "ryPlatform/files/Files.h"
#include "ryPlatform/files/Storage.h"
#include "ryPlatform/zip/ZipArchive.h"
#include "ryToolkit/display/With.h"
#include "support/Archives.h"
#include "support/Outcome.h"
#include "support/ScriptedDevice.h"
#include "support/UI.h"

namespace ry::test {
namespace {

constexpr QRgb builtInGrey = 0x3b3636;
constexpr QRgb oceanBlue = 0x0066cc;

class SkinManager : public testing::Test {
protected:
    SkinManager() { store("Ocean", package); }

    static QString skinPath(const QString& name) { return storage::path("skins/Qelvo_DynamicSkin_" + name + ".qpkg"); }
    static void store(const QString& name, const QByteArray& bytes)
    {
        EXPECT_TRUE(files::replace(skinPath(name), bytes));
    }

    /// Asks for each skin in turn, lets them all load and counts the changes.
    qsizetype switchTo(const QStringList& names)
    {
        // Changes from earlier requests are dropped, so the result covers this call alone. With an
        // empty list it just lets loads already under way finish.
        changes.take();
        for (const QString& name : names)
            manager.setSkin(name);
        processEvents();
        return changes.take().size();
    }

    QRgb buttonColor() const { return manager.getColor("buttonColor1Up"); }

    // Read afresh for each test, and also the raw material for the damaged packages.
    const QByteArray package = *files::read(QELVO_OCEAN_PACKAGE);
    ScriptedDevice device;
    DynamicSkinManager manager;
    // Declared after the manager, so it is built on a live one and gone before it.
    EventLog changes{manager, Event::CHANGE};
};

TEST_F(SkinManager, ASignedSkinRestylesARunningControlAndIsRemovedAgain)
{
    UI ui;
    ui.walk.setSkinManager(&manager);
    manager.addEventListener(Event::CHANGE, &ui.walk, [&ui] { ui.refresh(); });
    auto* button = ui.add<RyButton>(With::width(200), With::height(60), Style::dynamicIcon("UI_OK"));
    const QImage builtIn = ui.grab();
    // Row 2 lies in the stripe, 4 high, that the package's skin class draws; row 30 lies well
    // below it.
    const Spot top(button, {30, 2});
    const Spot fill(button, {8, 30});
    ASSERT_EQ(ui.pixel(top), builtInGrey);

    const auto iconPixels = [&ui, button] {
        int count = 0;
        const QImage screen = ui.grab();
        // Leaving out 5 pixels at each edge keeps the stripe out of the count of pure white
        // pixels.
        for (int y = 5; y < button->height() - 5; ++y) {
            for (int x = 5; x < button->width() - 5; ++x)
                count += screen.pixel(x, y) == qRgb(255, 255, 255);
        }
        return count;
    };
    const int tickPixels = iconPixels();

    ASSERT_EQ(switchTo({"Ocean"}), 1);
    ui.saveScreenshot("ocean-skin");
    EXPECT_EQ(ui.pixel(fill), oceanBlue);
    EXPECT_EQ(ui.pixel(top), 0x00ff00u) << "The skin class adds a stripe.";
    EXPECT_GT(iconPixels(), 3 * tickPixels) << "The icon is a full square.";

    ASSERT_EQ(switchTo({""}), 1);
    // Comparing the whole screen shows that neither colour, stripe nor icon of the skin is left
    // behind.
    EXPECT_TRUE(ui.grab() == builtIn);
}

TEST_F(SkinManager, TheSkinComesBeforeTheBuiltInThemeAndThatBeforeTheModules)
{
    // The same package serves as the module here: under "Tyres" it registers a treadColor of
    // 0x123456 and a fontColor2 of 0x1.
    auto module = std::make_unique<Library>(skinPath("Ocean"), "Tyres");
    Outcome loaded(*module);
    module->load();
    // load() returns before the library is there, so the domain stays null until "complete".
    EXPECT_EQ(module->applicationDomain(), nullptr);
    ASSERT_EQ(loaded.next(), "complete");
    // Loading alone gives the manager nothing; the library counts once it is added.
    EXPECT_EQ(manager.getColor("treadColor"), 0u);

    // Ownership moves to the manager on the next line, so the address is kept for the comparison.
    const Library* added = module.get();
    manager.addLibrary(std::move(module));
    EXPECT_EQ(manager.getLibrary(skinPath("Ocean")), added);
    EXPECT_EQ(manager.getLibrary("/elsewhere"), nullptr);
    EXPECT_EQ(manager.getFont("themeFont"), "Open Sans");

    switchTo({"Ocean"});
    EXPECT_EQ(manager.getColor("treadColor"), 0x123456u);
    // The module's 0x1 for this name loses to a theme that comes before it.
    EXPECT_EQ(manager.getColor("fontColor2"), 0xffffffu);
    EXPECT_EQ(manager.getColor("hoverColor1"), 255u);
    EXPECT_EQ(manager.getColor("fontColorInvalid"), 0u);
    EXPECT_EQ(manager.getFont("themeFont"), "Ocean Sans");
    EXPECT_EQ(manager.getImage("background").size(), QSize(1, 1));
    EXPECT_TRUE(manager.getIcon("UI_Add"));

    // A name found nowhere gives a default font, a null icon, a null class or a null image.
    EXPECT_EQ(manager.getFont("unknown"), "Arial");
    EXPECT_FALSE(manager.getIcon("unknown") || manager.getSkinClass("unknown")
                 || !manager.getImage("unknown").isNull());
}

TEST_F(SkinManager, TheSkinAskedForLastCountsAndEachLoadReports)
{
    switchTo({"Ocean"});
    const Class<Skin> striped = manager.getSkinClass("RyButtonSkin");
    manager.setSkin("Ocean");
    EXPECT_EQ(buttonColor(), builtInGrey) << "It is passed over while it loads again.";
    EXPECT_NE(manager.getSkinClass("RyButtonSkin"), striped);
    // Asks for nothing new; the one change is that of the reload begun above.
    EXPECT_EQ(switchTo({}), 1);
    EXPECT_EQ(buttonColor(), oceanBlue);

    // Both requests report a change, yet the last one decides what is in use.
    EXPECT_EQ(switchTo({"Ocean", ""}), 2);
    EXPECT_EQ(buttonColor(), builtInGrey);
    EXPECT_EQ(switchTo({"Missing"}), 0);
    EXPECT_EQ(buttonColor(), builtInGrey) << "A skin that was removed does not come back.";
    EXPECT_EQ(switchTo({"Missing", "Ocean"}), 1);
    EXPECT_EQ(buttonColor(), oceanBlue);
}

TEST_F(SkinManager, ABadPackageLeavesThePresentThemeAndTracesWhy)
{
    const ZipArchive genuine = *ZipArchive::fromBytes(package);
    // A zip is read from the directory record at its end, which this cut takes away.
    store("Cut", package.chopped(30));
    // One byte is added to the library while the signature stays that of the genuine one.
    store("Forged",
          zipOf({{"library.so", *genuine.read("library.so") + '!'}, {"library.sig", *genuine.read("library.sig")}}));
    // Put through skinPath(), "/../../outside" gives
    // "skins/Qelvo_DynamicSkin_/../../outside.qpkg", which resolves to this genuine package. The
    // refusal is therefore about the path, not the content.
    ASSERT_TRUE(files::replace(storage::path("outside.qpkg"), package));
    switchTo({"Ocean"});

    const std::pair<const char*, const char*> cases[] = {{"Missing", "No such file"},
                                                         {"Cut", "Not a zip"},
                                                         {"Forged", "signature"},
                                                         {"/../../outside", "nothing inside"}};
    for (const auto& [name, reason] : cases) {
        const TraceLog traces;
        switchTo({name});
        EXPECT_TRUE(traces.contains(reason)) << name;
        EXPECT_EQ(buttonColor(), oceanBlue) << name;
    }
}

TEST_F(SkinManager, OnIOSASkinIsPartOfTheApplication)
{
    device.platform = "IOS";
    Theme("Carried").setColorClass({"<colors><buttonColor1Up>0x010203</buttonColor1Up></colors>"});
    manager.setSkin("Carried");
    // No events are processed in between: here the skin is in use as soon as setSkin() returns.
    EXPECT_EQ(changes.take().size(), 1);
    EXPECT_EQ(buttonColor(), 0x010203u);
}

TEST_F(SkinManager, FontSizesFollowDensityScaleAndPlatform)
{
    EXPECT_NEAR(manager.getFontSize(35), 27.22, 0.01);

    device.density = 320;
    // The last row repeats the one before, as setting the same scale again still has to send a
    // change.
    for (const auto& [platform, scale, pixels] :
         {std::tuple{"AND", 1, 440}, {"IOS", 1, 280}, {"IOS", 2, 440}, {"IOS", 2, 440}}) {
        device.platform = platform;
        manager.setDpiScale(scale);
        EXPECT_DOUBLE_EQ(manager.getFontSize(360), pixels);
        EXPECT_EQ(changes.take().size(), 1);
    }
}

} // namespace
} // namespace ry::test
