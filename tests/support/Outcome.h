#pragma once

#include "ryPlatform/events/ErrorEvent.h"
#include "support/Testing.h"

namespace ry::test {

/// Notes how asynchronous work ends: "complete", or an error as its code and text, like "404 http error: 404".
class Outcome : public virtual Trackable {
public:
    explicit Outcome(EventDispatcher& sender)
    {
        sender.addEventListener(Event::COMPLETE, this, [this] { _reports << "complete"; });
        sender.addEventListener(ErrorEvent::ERROR, this, [this](const ErrorEvent& error) {
            _reports << QString::number(error.code) + u' ' + error.text;
            _remedy = error.remedy;
        });
    }

    /// Waits for the oldest report that has not been taken yet.
    QString next()
    {
        return waitUntil([this] { return pending(); }) ? _reports.takeFirst() : "no report";
    }
    bool pending() const { return !_reports.isEmpty(); }
    /// The remedy of the last error, the key of the message that the error dialog shows; empty until an error.
    QString remedy() const { return _remedy; }

private:
    QStringList _reports;
    QString _remedy;
};

} // namespace ry::test
