#include "ryCommonLibrary/tools/server/RyURLLoader.h"

#include "ryPlatform/events/ErrorEvent.h"
#include "ryPlatform/events/ProgressEvent.h"

namespace ry {
namespace {

constexpr std::chrono::seconds pollPeriod{1};

} // namespace

ErrorEvent RyURLLoader::statusError(int status)
{
    return ErrorEvent(QStringLiteral("http error: %1").arg(status), status);
}

RyURLLoader::RyURLLoader()
    : _completionPoll([this] { completeIfReceived(); })
    , _clientTimeout([this] { onClientTimeout(); })
{
    _client.addEventListener(Event::COMPLETE, this, &RyURLLoader::completeIfReceived);
    _client.addEventListener(ProgressEvent::PROGRESS, this, [this](ProgressEvent event) {
        onActivity();
        dispatchEvent(event);
    });
    _client.addEventListener(HttpEvent::STATUS, this, &RyURLLoader::onStatus);
    _client.addEventListener(HttpEvent::IO_ERROR, this, &RyURLLoader::onIOError);
    _client.addEventListener(HttpEvent::SECURITY_ERROR, this, &RyURLLoader::onSecurityError);
}

void RyURLLoader::load(HttpRequest request)
{
    _urlRequest = std::move(request);
    _serverTimeouts = 0;
    _httpError = false;
    startAttempt();
    _completionPoll.start(pollPeriod);
}

void RyURLLoader::destroy()
{
    _client.close();
    _completionPoll.stop();
    _clientTimeout.stop();
    _urlRequest = {};
}

void RyURLLoader::startAttempt()
{
    _client.load(_urlRequest);
    onActivity();
}

/// Both time-outs are equally long. Restarted in this order, a server that falls silent gets the blame, so that it gets
/// its further attempts.
void RyURLLoader::onActivity()
{
    _clientTimeout.startOnce(_urlRequest.idleTimeout);
}

/// Bytes that go out, such as a long post, are activity too, though they are not reported.
void RyURLLoader::onClientTimeout()
{
    if (const Clock::Time quiet = quietFor(); quiet < _urlRequest.idleTimeout) {
        _clientTimeout.startOnce(std::chrono::ceil<std::chrono::milliseconds>(_urlRequest.idleTimeout - quiet));
        return;
    }
    // While the load goes on, its silence is reported again after each further period.
    _clientTimeout.startOnce(_urlRequest.idleTimeout);
    dispatchEvent(ErrorEvent("ERROR_TIMEOUT_CLIENT", clientTimeoutCode));
}

Clock::Time RyURLLoader::quietFor() const
{
    return Clock::instance().now() - _client.lastActivity();
}

void RyURLLoader::completeIfReceived()
{
    const std::optional<QByteArray>& received = _client.data();
    if (!received)
        return;
    _data = *received;
    _received = _client.received();
    _lengthConfirmed = _client.isLengthConfirmed();
    destroy();
    dispatchEvent(Event::COMPLETE);
}

void RyURLLoader::onStatus(const HttpEvent& event)
{
    onActivity();
    if (!event.isErrorStatus())
        return;
    _httpError = true;
    dispatchEvent(statusError(event.code));
}

void RyURLLoader::onIOError(const HttpEvent& event)
{
    if (event.code != HttpEvent::streamError || quietFor() < _urlRequest.idleTimeout)
        fail(event.text, event.code, event.remedy);
    else if (++_serverTimeouts < retries)
        startAttempt();
    else
        fail("ERROR_TIMEOUT_SERVER", serverTimeoutCode);
}

void RyURLLoader::onSecurityError(const HttpEvent& event)
{
    if (_httpError)
        destroy();
    else
        fail(event.text, event.code);
}

void RyURLLoader::fail(const QString& text, int code, const QString& remedy)
{
    // The load ends first, so that a listener can start the next one.
    destroy();
    ErrorEvent error(text, code);
    error.remedy = remedy;
    dispatchEvent(error);
}

} // namespace ry
