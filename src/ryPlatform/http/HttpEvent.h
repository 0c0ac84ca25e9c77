#pragma once

#include "ryPlatform/events/Event.h"
#include "ryPlatform/files/Files.h"

#include <QString>

namespace ry {

/// What an `HttpClient` reports beside progress and completion.
class HttpEvent : public Event {
public:
    /// The server has answered; `code` is the HTTP status. The transfer goes on.
    static constexpr EventType<HttpEvent> STATUS{"httpStatus"};
    /// The transfer has broken off; `code` is one of the codes below but `securityError` and `insecureRedirectError`.
    static constexpr EventType<HttpEvent> IO_ERROR{"ioError"};
    /// The transfer was refused: `code` is `securityError` for a certificate that is not trusted, and
    /// `insecureRedirectError` for a redirection to an unencrypted connection.
    static constexpr EventType<HttpEvent> SECURITY_ERROR{"securityError"};

    static constexpr int firstErrorStatus = 400;
    /// The connection broke off or fell silent, or the server's answer made no sense.
    static constexpr int streamError = 2032;
    /// The server redirected so often that it is going round in circles.
    static constexpr int redirectLoopError = 2033;
    /// The answer could not be written to its file.
    static constexpr int fileError = files::storageFailureCode;
    /// The answer would be larger than the request allows.
    static constexpr int tooLargeError = 2039;
    static constexpr int securityError = 2048;
    static constexpr int insecureRedirectError = 2049;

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
    /// For an answer that could not be written to its file: the line that says why, as `Failure::remedy`.
    QString remedy = {};
};

} // namespace ry
