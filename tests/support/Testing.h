#pragma once

#include "ryPlatform/Result.h"
#include "ryPlatform/events/EventDispatcher.h"

#include <QStringList>

#include <gmock/gmock.h>

// These let a failed expectation show texts as texts.
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);

namespace ry {

template<typename T>
void PrintTo(const Result<T>& result, std::ostream* out)
{
    *out << (result ? "success" : result.error().toStdString());
}

} // namespace ry

namespace ry::test {

/// Runs the event loop until the condition holds. Returns false when it still does not after a generous time.
[[nodiscard]] bool waitUntil(const std::function<bool()>& condition);

/// Runs what the event loop has queued, deferred deletions included.
void processEvents();

/// Notes the names of events in the order in which they come.
class EventLog : public virtual Trackable {
public:
    template<typename... Carriers>
    explicit EventLog(EventDispatcher& sender, EventType<Carriers>... types)
    {
        (sender.addEventListener(types, this, &EventLog::note), ...);
    }

    const QStringList& names() const { return _names; }
    /// The names since the last call.
    QStringList take() { return std::exchange(_names, {}); }

private:
    void note(const Event& event);

    QStringList _names;
};

/// Collects the traces that are written while it lives.
class TraceLog {
public:
    TraceLog();
    TraceLog(const TraceLog&) = delete;
    TraceLog& operator=(const TraceLog&) = delete;
    ~TraceLog();

    QStringList lines() const;
    bool contains(const QString& text) const { return !lines().filter(text).isEmpty(); }

private:
    QtMessageHandler _previous;
};

} // namespace ry::test
