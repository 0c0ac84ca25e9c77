#pragma once

#include "ryPlatform/events/Event.h"

#include <QString>

namespace ry {

/// What an `HttpClient` reports beside progress and completion.
class HttpEvent : public Event {
public:
    /// The server has answered; `code` is the HTTP status. The transfer goes on.
    static constexpr EventType<HttpEvent> STATUS{"httpStatus"};
    /// The transfer has broken off; `code` is `streamError`, or `fileError` when the answer could not be written.
    static constexpr EventType<HttpEvent> IO_ERROR{"ioError"};
    /// The transfer was refused, as for a certificate that is not trusted; `code` is `securityError`.
    static constexpr EventType<HttpEvent> SECURITY_ERROR{"securityError"};

    static constexpr int firstErrorStatus = 400;
    static constexpr int streamError = 2032;
    static constexpr int securityError = 2048;
    static constexpr int fileError = 2038;

    HttpEvent(EventType<HttpEvent> type, int code, QString text = {})
        : Event(type.name)
        , code(code)
        , text(std::move(text))
    {
    }

    bool isErrorStatus() const { return type() == STATUS.name && code >= firstErrorStatus; }

    int code;
    /// Never quotes any part of the URL, which may hold a secret.
    QString text;
};

} // namespace ry
