/*
 * Opens the application window on a screen smaller than it would like and checks its size in
 * native and in authoring units.
 */
#include "app/Qelvo_XAndroid.h"
#include "support/ScriptedDevice.h"
#include "support/Testing.h"

#include <QQuickWindow>
#include <QScreen>

namespace ry::test {
namespace {

TEST(ApplicationWindow, opensNoLargerThanTheAvailableAreaOfItsScreenAtAnyDensity)
{
    for (const int density : {160, 320}) {
        SCOPED_TRACE(density);
        ScriptedDevice device;
        device.density = density;
        const Qelvo_XAndroid window;
        const QSize available = window.window().screen()->availableSize();
        ASSERT_LT(available.width(), 1280) << "The screen must be smaller than the window would like to be.";

        EXPECT_EQ(window.window().size(), available);
        // The native size is the same at both densities, so the authoring size at 320 is half that
        // at 160.
        EXPECT_EQ(window.size(), QSizeF(available) * Stage::authoringDensity / density);
    }
}

} // namespace
} // namespace ry::test
