#pragma once

#include "ryPlatform/http/HttpClient.h"

namespace ry {

class ErrorEvent;

/// Loads one request as raw bytes, or into the file that it names, with further attempts when the server falls silent.
///
/// Both time-outs are idle times: the request's idle time-out runs from the start of each attempt, and every byte that
/// moves either way starts it again, so a transfer that keeps moving is never cut. Dispatches `progress`, `complete`
/// and `error`. An `error` for the client time-out or for an HTTP status does not end the load: whoever listens decides
/// whether to wait on.
class RyURLLoader : public virtual EventDispatcher {
public:
    static constexpr int clientTimeoutCode = 919;
    static constexpr int serverTimeoutCode = 929;

    /// How many attempts in all a load gets when the server times out; 0 counts as 1. Shared by all loaders.
    static inline int retries = 0;
    /// The connection's time-out that the application structure gives. Shared by all loaders; a load keeps to its
    /// request's own idle time-out.
    static inline std::chrono::milliseconds timeout{10'000};

    /// The error that stands for an HTTP status of 400 or more.
    static ErrorEvent statusError(int status);

    RyURLLoader();

    /// Abandons a load that is under way, without an event, and starts this one.
    void load(HttpRequest request);
    /// Ends the load without an event.
    void destroy();

    /// The first bytes of the answer that is arriving, as `HttpClient::peek` gives them.
    QByteArray peek(qint64 count) const { return _client.peek(count); }
    /// The last answer that was received whole; empty when it went to a file.
    const QByteArray& data() const { return _data; }
    /// The size of the last answer that was received whole.
    qint64 received() const { return _received; }
    /// Whether that answer had the length that its header announced, as `HttpClient::isLengthConfirmed` tells.
    bool isLengthConfirmed() const { return _lengthConfirmed; }

private:
    void startAttempt();
    void onActivity();
    void onClientTimeout();
    Clock::Time quietFor() const;
    void completeIfReceived();
    void onStatus(const HttpEvent& event);
    void onIOError(const HttpEvent& event);
    void onSecurityError(const HttpEvent& event);
    void fail(const QString& text, int code, const QString& remedy = {});

    HttpClient _client;
    HttpRequest _urlRequest;
    QByteArray _data;
    Timer _completionPoll;
    Timer _clientTimeout;
    qint64 _received = 0;
    int _serverTimeouts = 0;
    bool _httpError = false;
    bool _lengthConfirmed = false;
};

} // namespace ry
