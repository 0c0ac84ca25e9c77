// A screen at rest draws nothing, so the device can sleep.

#include "Comparison.h"
#include "program/driver/Example.h"
#include "program/driver/ExampleServer.h"
#include "ryComponents/buttons/RyButton.h"
#include "ryComponents/indicators/RyLoadingIndicator.h"
#include "ryPlatform/clock/Clock.h"
#include "ryToolkit/display/With.h"
#include "support/UI.h"

#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <mutex>

namespace ry::bench {
namespace {

constexpr int seconds = 3;

void framesAtRest(benchmark::State& state)
{
    test::UI ui;
    Clock::instance().resume();
    ui.add<RyButton>(With::label("Save"), Style::dynamicIcon("UI_Save"));
    auto* indicator = ui.add<RyLoadingIndicator>();

    // The indicator spins first, which also shows that frames are being counted.
    indicator->setVisible(true);
    if (!test::waitUntil([&] { return ui.stage.framesDrawn() > 10; }))
        qFatal("The spinning indicator draws no frames.");
    indicator->setVisible(false);
    QTest::qWait(500);

    const int before = ui.stage.framesDrawn();
    for ([[maybe_unused]] const auto iteration : state)
        QTest::qWait(seconds * 1000);
    report(state, ui.stage.framesDrawn() - before);
}

/// A port on which nothing listens, as a server that cannot be reached.
QString closedDomain()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost))
        qFatal("No port is free.");
    return QStringLiteral("127.0.0.1:%1").arg(probe.serverPort());
}

/// Leaves the inspection example in storage, as a first start does. Its server is gone afterwards.
void fillCache()
{
    static std::once_flag filled;
    std::call_once(filled, [] {
        const test::ExampleServer server;
        test::install(server.domain());
    });
}

/// The first start, with nothing in storage, given a domain that does not answer: the error lies over the domain
/// dialog, which is asked again, and both over the loading view.
std::unique_ptr<test::Program> startUpError()
{
    // A new folder for each start, which lasts until the end, as the program may still write to it when it is killed.
    static const QTemporaryDir folders;
    static int starts = 0;
    const QByteArray storage = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", folders.filePath(QString::number(++starts)).toLocal8Bit());
    auto app = std::make_unique<test::Program>();
    qputenv("XDG_DATA_HOME", storage);
    test::enterDomain(*app, closedDomain());
    app->waitForFrameWith({"RyPopUpError"});
    return app;
}

/// A start from the cache while its server cannot be reached, once the error has been dismissed.
std::unique_ptr<test::Program> startOfflineQuestion()
{
    fillCache();
    auto app = std::make_unique<test::Program>();
    test::dismissError(*app, "ERROR_NO_INTERNET_OR_WRONG_DOMAIN");
    app->waitForFrameWith({"RyPopUpOK", "USERMESSAGE_START_OFFLINE_LABEL"});
    return app;
}

/// The calendar of a date field over the example's first form, started offline.
std::unique_ptr<test::Program> dialogOverForm()
{
    fillCache();
    auto app = std::make_unique<test::Program>();
    test::agreeToStartOffline(*app);
    test::waitForModules(*app);
    app->click(test::firstScreen + test::Program::Path{"firstRegistration", "itemInput"});
    app->waitForFrameWith({"RyPopUpCalendar"});
    return app;
}

/// The program itself, waiting where the function leaves it.
template<std::unique_ptr<test::Program> (*reach)()>
void programAtRest(benchmark::State& state)
{
    for ([[maybe_unused]] const auto iteration : state) {
        const auto app = reach();
        QTest::qWait(500);
        const int before = app->framesDrawn();
        if (before == 0)
            qFatal("The program tells of no frames, not even those that show where it waits.");
        QTest::qWait(seconds * 1000);
        report(state, app->framesDrawn() - before);
        app->kill();
    }
}

void framesAtFullRate(benchmark::State& state)
{
    for ([[maybe_unused]] const auto iteration : state)
        report(state, seconds * Clock::instance().frameRate());
}

/// The frames that a side draws in the time, against as many as the frame rate allows.
Comparison::Terms atRest(std::string name, Side ours)
{
    return {.name = std::move(name),
            .ours = ours,
            .reference = framesAtFullRate,
            .limit = 0,
            .unit = "frames",
            .iterations = 1,
            .rounds = 1};
}

const Comparison idle{atRest("idle", framesAtRest)};
const Comparison idleStartUpError{atRest("idle-start-error", programAtRest<startUpError>)};
const Comparison idleOfflineQuestion{atRest("idle-offline-question", programAtRest<startOfflineQuestion>)};
const Comparison idleDialogOverForm{atRest("idle-dialog-over-form", programAtRest<dialogOverForm>)};

} // namespace
} // namespace ry::bench
