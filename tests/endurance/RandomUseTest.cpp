/*
 * Uses the application at random for a given number of actions, split into runs that share the
 * storage, the server and the counters. In a run the tapper acts, the server changes its mood now
 * and then, and each action is followed by a check of the process file and of the dialog in front.
 * After a run, the objects still alive are held against what the run before left. One seeded Dice
 * makes the test's choices and is handed to the tapper as well.
 */
#include "endurance/Census.h"
#include "endurance/FickleServer.h"
#include "endurance/Tapper.h"
#include "ryPlatform/clock/Clock.h"
#include "ryPlatform/files/Files.h"
#include "ryPlatform/files/Storage.h"

#include <QFileInfo>

namespace ry::test {
namespace {

// A variable that is set but holds no number gives 0, not the fallback.
int setting(const char* name, int fallback)
{
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : fallback;
}

// Collects the texts of the node and of all its descendants that begin with the storage scheme.
QStringList storageURLsIn(const XML& node)
{
    QStringList urls;
    if (node.text().startsWith(u"storage:"))
        urls << node.text();
    for (const XML& child : node.children())
        urls << storageURLsIn(child);
    return urls;
}

/// Starts the example again and again over one storage directory. `scripts/soak` sets the seed and the length.
class RandomUse : public testing::Test {
protected:
    void runOnce(int actions)
    {
        equipDevice();
        changeMood();
        Tapper tapper(dice, device, server.domain());
        // The first 0 to 19 actions meet a server that changes its mood one time in three. Then it
        // turns sound, and the application must reach its screens from whatever state that has
        // left it in.
        const int actionsDuringStart = dice.below(20);
        for (int action = 0; action < actions && !device.exited && !HasFailure(); ++action, ++actionsDone) {
            if (action == actionsDuringStart) {
                server.setMood(FickleServer::Mood::Sound);
                EXPECT_TRUE(tapper.reachScreens()) << "The start hangs in: " << qPrintable(tapper.frontDialog());
            }
            if (dice.oneIn(action < actionsDuringStart ? 3 : 25))
                changeMood();
            tapper.act();
            checkProcessFile();
            checkDialog(tapper);
        }
        if (HasFailure())
            tapper.saveScreenshot("randomUse");
        // Sent after a failure too, and while the tapper still exists.
        device.dispatchEvent(Device::EXITING);
    }

    void equipDevice()
    {
        device.restart();
        device.touchScreen = dice.oneIn(2);
        device.camera = dice.oneIn(2);
        device.fileDialog.openWith.reset();
        // The cast gives both branches the type void, as emplace returns a reference and reset
        // returns nothing.
        for (std::optional<ScriptedPictureSource>* source : {&device.photoGallery, &device.cameraApp})
            dice.oneIn(2) ? void(source->emplace()) : source->reset();
    }

    void changeMood()
    {
        // Half of the draws are sound outright and the others pick among all nine moods, sound
        // included, so the server is sound in 5 of 9 cases.
        const int mood = dice.oneIn(2) ? 0 : dice.below(FickleServer::moodCount);
        std::printf("the server takes mood %d\n", mood);
        server.setMood(static_cast<FickleServer::Mood>(mood));
    }

    void checkDialog(Tapper& tapper)
    {
        const QString dialog = tapper.frontDialog();
        if (dialog.isEmpty())
            return;
        ++actionsInDialog[dialog];
        if (dice.oneIn(30)) {
            // A sound server rules out that a failing one keeps the dialog open, so a dialog that
            // stays is a trap.
            server.setMood(FickleServer::Mood::Sound);
            EXPECT_TRUE(tapper.leaveDialogs()) << "No way out of " << qPrintable(tapper.frontDialog());
        }
    }

    void checkProcessFile()
    {
        const Result<QByteArray> bytes = files::read(storage::path("localProcesses/inspection/process.xml"));
        // No file is no failure, as nothing may have been saved yet.
        if (!bytes)
            return;
        // The exchange stores the new bytes and hands back the former ones, so the file is parsed
        // only when it has changed. The files it names are looked up every time, since one of them
        // could vanish while the process file stays the same.
        if (std::exchange(processFile, *bytes) != *bytes) {
            ++savesSeen;
            const Result<XML> process = XML::parse(*bytes);
            ASSERT_TRUE(process) << "The process file does not parse: " << qPrintable(process.error()) << '\n'
                                 << bytes->constData();
            filesNamed = storageURLsIn(*process);
        }
        // The application may die at any moment, and the next start has only the process file to go by.
        for (const QString& url : filesNamed) {
            const Result<QString> path = storage::resolve(url);
            EXPECT_TRUE(path && QFileInfo::exists(*path)) << "The process file names the missing " << qPrintable(url);
        }
    }

    /// Work that the application hands over to outlive it, such as the delivery of a picture that no field waits for
    /// any more, ends soon after it. The least that a run has left is the measure.
    void expectNothingOutlivesTheApplication()
    {
        // The device outlives the runs and its picture sources come and go by chance, so they are
        // removed before the count.
        device.photoGallery.reset();
        device.cameraApp.reset();
        Census left;
        const bool isSettled = waitUntil([this, &left] {
            processEvents();
            left = Census::take();
            // The first run has nothing to be measured against and is accepted at once. Later ones
            // get time to finish their work, as events are processed in each round.
            return !leastLeft || left.isWithin(*leastLeft);
        });
        EXPECT_TRUE(isSettled) << "Something has outlived the application: " << left << ", where a run before left "
                               << *leastLeft << '.';
        // After a pass no count is above the former one, so the measure can only stay or fall, and
        // a slow growth over many runs cannot hide.
        leastLeft = left;
    }

    void printSummary() const
    {
        std::printf("Summary: %d actions in %d runs, %d states of the process file, %d reports; actions in",
                    actionsDone, runsDone, savesSeen, server.reportCount());
        for (const auto& [dialog, count] : actionsInDialog)
            std::printf(" %s %d", qPrintable(dialog), count);
        std::puts("");
    }

    Dice dice{static_cast<quint32>(setting("QELVO_SOAK_SEED", 1))};
    ScriptedDevice device;
    FickleServer server;
    QByteArray processFile;
    QStringList filesNamed;
    int actionsDone = 0;
    int runsDone = 0;
    int savesSeen = 0;
    std::map<QString, int> actionsInDialog;
    std::optional<Census> leastLeft;
};

TEST_F(RandomUse, NeverCrashesLeaksTrapsTheUserOrSpoilsTheProcessFile)
{
    Clock::instance().freeze();
    const int actions = setting("QELVO_SOAK_ACTIONS", 600);
    for (; actionsDone < actions && !HasFailure(); ++runsDone) {
        // With the default of 600, a run takes 100 to 400 actions, or what is left if that is
        // less. The cap of 1600 keeps long tests from runs above 900, so they start the
        // application more often.
        runOnce(std::min(actions - actionsDone, 100 + dice.below(std::min(actions, 1600) / 2 + 1)));
        // Leaving the application may have saved once more, after the last check within the run.
        checkProcessFile();
        expectNothingOutlivesTheApplication();
    }
    // Without a single save, the checks of the process file would have passed with nothing to look
    // at.
    EXPECT_GT(savesSeen, 0) << "The tapper never got as far as a form.";
    printSummary();
}

} // namespace
} // namespace ry::test
