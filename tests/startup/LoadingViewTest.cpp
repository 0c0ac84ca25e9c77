/*
 * Lays out the loading view with its button for the stored version on several screens and in two
 * languages, and checks that the button lies on the stage, that button and indicator are centred
 * and that the label shows whole. Each combination builds its own device and shell and saves a
 * screenshot.
 */
#include "ryComponents/buttons/RyButton.h"
#include "ryComponents/indicators/RyLoadingIndicator.h"
#include "ryModules/ResourceManager/ResourceManagerView.h"
#include "ryPlatform/translation/TranslationManager.h"
#include "support/ScriptedDevice.h"
#include "support/Shell.h"

namespace ry::test {
namespace {

/// A screen as the device reports it: its size in pixels and its density class.
struct Screen {
    QSize pixels;
    int density;
};

// The stage's size is pixels divided by density, times a constant: 480 x 800 at 240 gives a stage
// two thirds as wide as at 160, and 960 x 1600 at 320 gives the same size as 480 x 800 at 160.
const Screen screens[]{{{1280, 800}, 160}, {{480, 800}, 160}, {{480, 800}, 240}, {{960, 1600}, 320}};

TEST(LoadingView, theOfferOfTheStoredVersionFitsEveryScreenInEachLanguageAndLeavesTheViewCentred)
{
    for (const char* language : {"en_US", "de_DE"}) {
        for (const auto& [pixels, density] : screens) {
            const QString name =
                QString("%1-%2x%3-%4").arg(language).arg(pixels.width()).arg(pixels.height()).arg(density);
            SCOPED_TRACE(name.toStdString());
            TranslationManager::instance().setLocaleChain({language});
            ScriptedDevice device;
            device.density = density;
            Shell shell(QSizeF(pixels) * Stage::authoringDensity / density, density);
            auto* view = shell.add<ResourceManagerView>(With::fullSize);
            view->mainGroup->setShown(false);
            view->loadingIndicator()->setShown(true);
            view->offerStoredStart(true);
            shell.settle();

            const QSizeF stage = shell.stage.size();
            const QRectF button = view->buttonStartStored->mapToStage(QRectF({}, view->buttonStartStored->size()));
            EXPECT_EQ(view->width(), stage.width());
            // The intersection equals the button only if no part of it lies outside the stage.
            EXPECT_THAT(QRectF({}, stage).intersected(button), button);
            EXPECT_NEAR(button.center().x(), stage.width() / 2, 1);
            EXPECT_NEAR(Spot(view->loadingIndicator()->icon).onStage().x(), stage.width() / 2, 1);
            // The whole label shows, on as many lines as it needs.
            EXPECT_EQ(view->buttonStartStored->buttonLabel->displayedLines().join(u' '),
                      TranslationManager::instance().translate("START_STORED_VERSION"));
            shell.saveScreenshot("loading-view-" + name);
        }
    }
    // The translation manager is shared by the whole process, so the locale chain must not stay
    // for later tests.
    TranslationManager::instance().reset();
}

} // namespace
} // namespace ry::test
