/*
 * Prepares the process for all tests, runs them and cleans up after each one.
 */
#include "app/BuiltInClasses.h"
#include "ryPlatform/clock/Clock.h"
#include "ryPlatform/files/Storage.h"
#include "ryPlatform/translation/TranslationManager.h"
#include "support/Environment.h"

#include <QDir>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

/// Gives each test an empty storage directory, a running clock and the first language.
class CleanSlate : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override
    {
        // No event loop need be running here, so objects left to deleteLater are deleted by this
        // call, before the state they may use is reset.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ry::Clock::instance().resume();
        ry::TranslationManager::instance().reset();
        QDir(ry::storage::directory()).removeRecursively();
    }
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new CleanSlate);

    // Declared before the application, so it is set up first and outlives it.
    const ry::test::Environment environment;
    const QGuiApplication application(argc, argv);
    ry::registerBuiltInClasses();
    return RUN_ALL_TESTS();
}
