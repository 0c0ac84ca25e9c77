/*
 * Checks that the menu bar stays usable on screens of many sizes and densities, in both languages.
 * start builds a fresh shell with three tabs and three tools for one screen, and
 * expectEveryControlReachable then examines that same bar at the start, after a resize, after the
 * way back and after a change of language. The bar pointer belongs to the current shell, so start
 * has to come first for each case.
 */
#include "modules/MenuBar/MenuBarView.h"
#include "ryClasses/RyModuleViewContainer.h"
#include "ryComponents/buttons/RyButton.h"
#include "support/Languages.h"
#include "support/ScriptedDevice.h"
#include "support/Shell.h"

namespace ry::test {
namespace {

// The keys are the upper-case names that start gives the bar as its title and labels.
const QMap<QString, Texts> languages{
    {"en_US", {{"INSPECTION", "Inspection"}, {"VEHICLE", "Vehicle"}, {"CONDITION", "Condition"}, {"DAMAGE", "Damage"}}},
    {"de_DE",
     {{"INSPECTION", "Begutachtung"}, {"VEHICLE", "Fahrzeug"}, {"CONDITION", "Zustand"}, {"DAMAGE", "Schaden"}}},
};
// The same ids that start gives to its tabs and tools; a control added there has to be added here
// to be checked.
const QStringList controls{"menu_vehicle",   "menu_condition", "menu_damage",
                           "switchLanguage", "switchSkin",     "menu_maintenance"};

/// A screen as the device reports it: its size in pixels and its density class, and the size that a resize gives the
/// window, as when the desktop window is made as narrow as a phone or a phone is turned.
struct Screen {
    QSize pixels;
    int density;
    QSize resized;
    // Turns device pixels into the stage's own units. Density cancels size: 960x1600 at 320 gives
    // the same stage as 480x800 at 160.
    QSizeF stageSize(QSize size) const { return QSizeF(size) * Stage::authoringDensity / density; }
};

// Both sizes are in pixels at the screen's density. The narrowest stage comes from 480 pixels at
// 240, which is two thirds of what 480 pixels give at 160.
const Screen screens[]{
    {{1280, 800}, 160, {480, 800}}, {{480, 800}, 160, {800, 480}}, {{1920, 1200}, 240, {480, 800}},
    {{480, 800}, 240, {800, 480}},  {{800, 480}, 240, {480, 800}}, {{960, 1600}, 320, {1600, 960}},
};

class ExampleMenuBar : public testing::Test {
protected:
    void start(const Screen& screen, const QString& language)
    {
        // Density and language are set before the shell is built, so that it starts with them.
        // emplace destroys the former shell first, and the old bar pointer must not be used after
        // that.
        device.density = screen.density;
        useLanguage(language, languages[language]);
        shell.emplace(screen.stageSize(screen.pixels), screen.density);
        bar = new inspection::MenuBarView;
        shell->stage.menuBarContainer->addView(bar);
        shell->stage.menuBarContainer->setCurrentView(bar);
        bar->setTitle("INSPECTION");
        // "condition" becomes the id menu_condition and the label key CONDITION.
        for (const char* screenName : {"vehicle", "condition", "damage"})
            bar->addTab(QString("menu_") + screenName, "Menu_Vehicle", QString(screenName).toUpper());
        for (const char* tool : {"switchLanguage", "switchSkin", "menu_maintenance"})
            bar->addTool(tool, "UI_Language");
        shell->settle();
    }

    /// Each control lies whole on the screen and takes a tap at its centre, and no tab cuts its label short.
    void expectEveryControlReachable(const char* when)
    {
        SCOPED_TRACE(when);
        // A resize or a change of language has to work through the layout before positions mean
        // anything.
        shell->settle();
        const QRectF screen({}, shell->stage.size());
        for (const QString& id : controls) {
            // The cast is unchecked, so each id in the list must belong to a RyButton.
            auto* control = static_cast<RyButton*>(bar->findElement(id));
            ASSERT_TRUE(control) << qPrintable(id);
            const QRectF box = control->mapToStage(QRectF({}, control->size()));
            // Cutting the box to the screen changes it as soon as any part sticks out.
            EXPECT_EQ(screen.intersected(box), box) << qPrintable(id);
            EXPECT_TRUE(control->contains(shell->stage.elementUnder(box.center()))) << qPrintable(id);
            if (control->buttonLabel && control->buttonLabel->visible()) {
                // A wrapped label would show two lines and a shortened one another text, so both
                // fail here. Tools without a visible label are passed over.
                EXPECT_EQ(control->buttonLabel->displayedLines(), QStringList{control->buttonLabel->text()});
            }
        }
    }

    ScriptedDevice device;
    std::optional<Shell> shell;
    inspection::MenuBarView* bar = nullptr;
};

TEST_F(ExampleMenuBar, everyControlIsReachableAtEachSizeInEitherLanguageAndAfterAResize)
{
    for (const QString& language : languages.keys()) {
        const QString other = language == "en_US" ? "de_DE" : "en_US";
        for (const Screen& screen : screens) {
            SCOPED_TRACE(QString("%1 %2x%3 at %4")
                             .arg(language)
                             .arg(screen.pixels.width())
                             .arg(screen.pixels.height())
                             .arg(screen.density)
                             .toStdString());
            start(screen, language);
            expectEveryControlReachable("at the start");
            shell->stage.resizeWindow(screen.stageSize(screen.resized));
            expectEveryControlReachable("after a resize");
            shell->stage.resizeWindow(screen.stageSize(screen.pixels));
            expectEveryControlReachable("after a resize back");
            // The language changes under the living bar, which has to lay out again for words of
            // other lengths.
            useLanguage(other, languages[other]);
            expectEveryControlReachable("in the other language");
        }
    }
}

} // namespace
} // namespace ry::test
