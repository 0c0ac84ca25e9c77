/*
 * Launches the program and a bare window as processes of their own and compares what each has cost
 * once it is on the screen, in time and in peak memory. Each launcher returns both figures as a
 * Cost and side reports one of them, so the two comparisons share the launch code but measure
 * separate launches.
 */
#include "Comparison.h"
#include "program/driver/Example.h"
#include "program/driver/ExampleServer.h"
#include "ryPlatform/files/Files.h"

#include <QElapsedTimer>
#include <QRegularExpression>

#include <mutex>

namespace ry::bench {
namespace {

/// What a launch has cost by the time that its frame is on the screen.
struct Cost {
    double milliseconds;
    double mebibytes;
};

Cost costSoFar(const QElapsedTimer& sinceLaunch, qint64 processId)
{
    // The time is taken first, so that reading the status file is not part of it.
    const std::chrono::duration<double, std::milli> time = std::chrono::nanoseconds(sinceLaunch.nsecsElapsed());
    const QString status = QString::fromLatin1(*files::read(QStringLiteral("/proc/%1/status").arg(processId)));
    // VmHWM is the peak of resident memory so far, in kB: 51200 becomes 50 MiB. Without a match
    // the figure is 0.
    return {time.count(), QRegularExpression(R"(VmHWM:\s*(\d+) kB)").match(status).captured(1).toDouble() / 1024};
}

/// Leaves the inspection example in storage, with `forceOffline`. Its server is gone afterwards.
void fillCache()
{
    test::ExampleServer server;
    const XML structure = server.structure();
    // Added before the structure is published and installed, so that the stored copy has it when
    // the server is gone.
    structure.child("resources").child("connection").append(XML("forceOffline"));
    server.publish(structure);
    test::install(server.domain());
}

Cost shell()
{
    // The cache is filled once for both comparisons, and before the clock starts.
    static std::once_flag filled;
    std::call_once(filled, fillCache);

    QElapsedTimer sinceLaunch;
    sinceLaunch.start();
    test::Program app;
    app.waitForFrameWith(test::firstScreen);
    return costSoFar(sinceLaunch, app.processId());
}

Cost bareWindow()
{
    QElapsedTimer sinceLaunch;
    sinceLaunch.start();
    QProcess window;
    window.start(BARE_WINDOW, QStringList());
    if (!window.waitForReadyRead())
        throw std::runtime_error("The bare window does not appear.");
    // Read before the kill, as the entry in /proc goes with the process.
    const Cost cost = costSoFar(sinceLaunch, window.processId());
    window.kill();
    window.waitForFinished();
    return cost;
}

template<Cost (*launch)(), double Cost::*figure>
void side(benchmark::State& state)
{
    for ([[maybe_unused]] auto iteration : state)
        report(state, launch().*figure);
}

const Comparison start{{.name = "start",
                        .ours = side<shell, &Cost::milliseconds>,
                        .reference = side<bareWindow, &Cost::milliseconds>,
                        .limit = 1.5,
                        .iterations = 1}};

const Comparison startMemory{{.name = "start-memory",
                              .ours = side<shell, &Cost::mebibytes>,
                              .reference = side<bareWindow, &Cost::mebibytes>,
                              .limit = 1.3,
                              .unit = "MiB",
                              .iterations = 1}};

} // namespace
} // namespace ry::bench
