/*
 * Gives tests readable failure messages, bounded waiting on the event loop, and logs of events and
 * traces. Traces pass through a process-wide handler into one shared list.
 */
#include "support/Testing.h"

#include <QCoreApplication>
#include <QTest>

#include <mutex>

void PrintTo(const QString& text, std::ostream* out)
{
    *out << testing::PrintToString(text.toStdString());
}

void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << testing::PrintToString(bytes.toStdString());
}

namespace ry::test {
namespace {

constexpr int patienceInMilliseconds = 30'000;

// Guards `traces`, since Qt calls a message handler on whichever thread writes.
std::mutex traceMutex;
QStringList traces;

} // namespace

bool waitUntil(const std::function<bool()>& condition)
{
    return QTest::qWaitFor(condition, patienceInMilliseconds);
}

void processEvents()
{
    QCoreApplication::processEvents();
    // `processEvents` alone may leave deferred deletions queued when no event loop is running.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void EventLog::note(const Event& event)
{
    _names.append(QString::fromUtf8(event.type().data(), qsizetype(event.type().size())));
}

// Qt takes a plain function pointer, so the lambda cannot capture the log.
TraceLog::TraceLog()
    : _previous(qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
        const std::scoped_lock lock(traceMutex);
        traces.append(text);
    }))
{
}

TraceLog::~TraceLog()
{
    // The handler goes back first, so that later messages do not refill the cleared list.
    qInstallMessageHandler(_previous);
    const std::scoped_lock lock(traceMutex);
    traces.clear();
}

QStringList TraceLog::lines() const
{
    const std::scoped_lock lock(traceMutex);
    return traces;
}

} // namespace ry::test
