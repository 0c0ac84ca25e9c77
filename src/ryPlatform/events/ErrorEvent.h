#pragma once

#include "ryPlatform/events/Event.h"

#include <QString>

namespace ry {

/// Reports that asynchronous work has failed.
class ErrorEvent : public Event {
public:
    static constexpr EventType<ErrorEvent> ERROR{"error"};

    explicit ErrorEvent(QString text, int code = 0)
        : Event(ERROR.name)
        , text(std::move(text))
        , code(code)
    {
    }

    QString text;
    int code;
    /// That of the `Failure` that the event reports, if any.
    QString remedy;
};

} // namespace ry
