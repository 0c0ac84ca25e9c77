#pragma once

#include "ryPlatform/http/HttpClient.h"

namespace ry {

class ErrorEvent;

/// Loads one request as raw bytes, within a time limit and with further attempts when the server falls silent.
///
/// Dispatches `progress`, `complete` and `error`. An `error` for the client time-out or for an HTTP status does not end
/// the load: whoever listens decides whether to wait on.
class RyURLLoader : public virtual EventDispatcher {
public:
    static constexpr int clientTimeoutCode = 919;
    static constexpr int serverTimeoutCode = 929;

    /// How many attempts in all a load gets when the server times out; 0 counts as 1. Shared by all loaders.
    static inline int retries = 0;
    /// The period of the client time-out. Shared by all loaders, and overwritten by each load with its request's idle
    /// time-out.
    static inline std::chrono::milliseconds timeout{10'000};

    /// The error that stands for an HTTP status of 400 or more.
    static ErrorEvent statusError(int status);

    RyURLLoader();

    /// Abandons a load that is under way, without an event, and starts this one.
    void load(HttpRequest request);
    /// Ends the load without an event.
    void destroy();

    /// The last answer that was received whole.
    const QByteArray& data() const { return _data; }

private:
    void startAttempt();
    void completeIfReceived();
    void onStatus(const HttpEvent& event);
    void onIOError(const HttpEvent& event);
    void onSecurityError(const HttpEvent& event);
    void fail(const QString& text, int code);

    HttpClient _client;
    HttpRequest _urlRequest;
    QByteArray _data;
    Timer _completionPoll;
    Timer _clientTimeout;
    Clock::Time _attemptStart{};
    int _serverTimeouts = 0;
    bool _httpError = false;
};

} // namespace ry
