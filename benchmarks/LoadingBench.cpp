// A view that waits for the server spins its indicator, and that costs no more than a peer's spinner.

#include "Comparison.h"
#include "program/driver/Program.h"
#include "ryPlatform/files/Files.h"
#include "ryPlatform/files/Storage.h"
#include "support/LoopbackServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

#include <unistd.h>

namespace ry::bench {
namespace {

/// The shell's window at its desktop size. The peer stands beside it, so that neither covers the other.
constexpr QSize windowSize(1280, 800);
constexpr int roundMilliseconds = 1000;
/// The indicator takes a step with each frame of 60 a second. Fewer would not turn it smoothly, and more would draw
/// some of its steps twice; either way the figure would not be for the same work.
constexpr double fewestFramesPerSecond = 55;
constexpr double mostFramesPerSecond = 65;
/// Both sides draw on their window's own thread, as Qt does where it has no render thread for the window.
constexpr char renderLoop[] = "QSG_RENDER_LOOP";

/// The CPU time of all of the process's threads so far.
double cpuSeconds(qint64 processId)
{
    const Result<QByteArray> stat = files::read(QStringLiteral("/proc/%1/stat").arg(processId));
    if (!stat)
        qFatal("The process %lld has ended.", processId);
    // The fields after the name, which ends with the last parenthesis: user time is the 12th, system time the 13th.
    const QList<QByteArray> fields = stat->mid(stat->lastIndexOf(')') + 2).split(' ');
    return (fields[11].toDouble() + fields[12].toDouble()) / double(sysconf(_SC_CLK_TCK));
}

/// How much of a core the process takes while it goes on as it is.
double coresUsed(qint64 processId)
{
    const double before = cpuSeconds(processId);
    QElapsedTimer clock;
    clock.start();
    QTest::qWait(roundMilliseconds);
    return (cpuSeconds(processId) - before) / (double(clock.nsecsElapsed()) / 1e9);
}

/// What the comparison starts once and keeps for all its rounds, until the application ends.
struct Running {
    std::unique_ptr<test::LoopbackServer> server;
    std::unique_ptr<test::Program> shell;
    std::unique_ptr<QProcess> peer;
};

Running& running()
{
    static Running started;
    static const bool ending = [] {
        // Before the application goes, which the program and the process need.
        qAddPostRoutine([] {
            started.shell.reset();
            if (started.peer) {
                started.peer->kill();
                started.peer->waitForFinished();
            }
            started.peer.reset();
            started.server.reset();
        });
        return true;
    }();
    Q_UNUSED(ending);
    return started;
}

/// The real program, started from a stored structure whose server is reached at once and then sends nothing of the
/// update, which leaves it on the loading view with the offer to start the stored version, for minutes.
test::Program& shell()
{
    Running& all = running();
    if (all.shell)
        return *all.shell;
    all.server = std::make_unique<test::LoopbackServer>(test::LoopbackServer::Tls::Trusted);
    all.server->serve("/", "reached");
    all.server->serve(test::LoopbackServer::otherPaths, {.fault = test::LoopbackServer::Fault::Stall});
    const QString structure = QStringLiteral("<app><resources><connection><protocol>https://</protocol>"
                                             "<domain>%1</domain></connection></resources></app>")
                                  .arg(all.server->domain());
    if (!files::replace(storage::path("appStructure.xml"), structure.toUtf8()))
        qFatal("The structure cannot be stored.");
    qputenv(renderLoop, "basic");
    all.shell = std::make_unique<test::Program>();
    qunsetenv(renderLoop);
    all.shell->waitForFrameWith({"buttonStartStored"});
    return *all.shell;
}

/// A bare Qt Quick window of the same size with a running BusyIndicator.
QProcess& peer()
{
    Running& all = running();
    if (all.peer)
        return *all.peer;
    all.peer = std::make_unique<QProcess>();
    // Under an X server without vertical sync, Qt would draw the indicator as fast as it can, a thousand frames a
    // second and more on a render thread. With a frame at most every 16 ms it draws the 60 a second that a device's
    // display lets it draw.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(renderLoop, "basic");
    environment.insert("QT_QPA_UPDATE_IDLE_TIME", "16");
    all.peer->setProcessEnvironment(environment);
    all.peer->start(BUSY_WINDOW, {QString::number(windowSize.width()), QString::number(windowSize.height()),
                                  QString::number(windowSize.width())});
    if (!all.peer->waitForReadyRead())
        qFatal("The window with the BusyIndicator does not appear.");
    return *all.peer;
}

void ours(benchmark::State& state)
{
    test::Program& app = shell();
    for ([[maybe_unused]] const auto iteration : state) {
        const int framesBefore = app.framesDrawn();
        QElapsedTimer clock;
        clock.start();
        const double cores = coresUsed(app.processId());
        const double framesPerSecond = (app.framesDrawn() - framesBefore) / (double(clock.nsecsElapsed()) / 1e9);
        if (framesPerSecond < fewestFramesPerSecond || framesPerSecond > mostFramesPerSecond)
            qFatal("The indicator draws %.0f frames a second, for 60 steps.", framesPerSecond);
        report(state, cores);
    }
}

void reference(benchmark::State& state)
{
    const qint64 processId = peer().processId();
    for ([[maybe_unused]] const auto iteration : state)
        report(state, coresUsed(processId));
}

const Comparison loading{{.name = "loading",
                          .ours = ours,
                          .reference = reference,
                          .limit = 1.0,
                          .unit = "cores",
                          .iterations = 1,
                          .rounds = 15}};

} // namespace
} // namespace ry::bench
