/*
 * Checks that values read from XML fall back to their defaults when they are absent or make no
 * sense, in the app structure and in the local settings file.
 */
#include "ryModules/ResourceManager/AppStructure.h"
#include "ryModules/ResourceManager/LocalSettings.h"
#include "startup/ResourceSite.h"
#include "support/RecordingUIController.h"
#include "support/ScriptedDevice.h"
#include "support/Testing.h"

namespace ry::test {
namespace {

TEST(AppStructure, aKeepPeriodThatMakesNoSenseCountsAsAbsent)
{
    // Zero is a valid period, but -0.5 must give 14 and not be cut to 0.
    const std::pair<const char*, int> cases[]{{"3", 3}, {"0", 0}, {"", 14}, {"-1", 14}, {"-0.5", 14}, {"soon", 14}};
    for (const auto& [text, days] : cases) {
        const AppStructure structure(XML("app", {XML("resources", {XML("daysToKeepOldFiles", text)})}));
        EXPECT_EQ(structure.daysToKeepOldFiles(), days) << text;
    }
}

TEST(LocalSettings, whatIsMissingOrWrongKeepsItsDefault)
{
    ScriptedDevice device;
    device.touchScreen = true;
    // The touch screen makes true the default. "TRUE" in capitals counts as false, and a file that
    // breaks off is dropped whole, its scale of 2 included.
    const std::pair<const char*, const char*> cases[]{
        {nullptr, "setTouchControl true"},
        {"<s><dpiScale>1.5</dpiScale><touchControl>TRUE</touchControl></s>", "setDpiScale 1.5, setTouchControl false"},
        {"<s><dpiScale>0</dpiScale></s>", "setTouchControl true"},
        {"<s><dpiScale>inf</dpiScale></s>", "setTouchControl true"},
        {"<s><dpiScale>2</dpiScale><touchControl>", "setTouchControl true"},
    };
    // The null row has to come first, since a stored settings.xml stays for the rows after it.
    for (const auto& [file, calls] : cases) {
        if (file)
            store("settings.xml", file);
        RecordingUIController ui;
        applyLocalSettings(ui);
        EXPECT_EQ(ui.calls.join(", "), calls);
    }
}

} // namespace
} // namespace ry::test
