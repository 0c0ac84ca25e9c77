/*
 * Starts one request in the constructor and lets the first event, be it status, failure or
 * completion, settle the result and close the client.
 */
#include "ryPlatform/http/ReachabilityProbe.h"

namespace ry {

ReachabilityProbe::ReachabilityProbe(const QString& url)
{
    for (const auto type : {HttpEvent::STATUS, HttpEvent::IO_ERROR})
        _client.addEventListener(type, this, &ReachabilityProbe::report);
    _client.addEventListener(HttpEvent::SECURITY_ERROR, this, [this](const HttpEvent& event) {
        // Set before `report`, whose listeners may already read it.
        _refusal = event.text;
        report(event);
    });
    _client.addEventListener(Event::COMPLETE, this, &ReachabilityProbe::report);
    // A redirection is an answer in itself.
    _client.load({.url = url, .followsRedirects = false, .idleTimeout = patience});
}

void ReachabilityProbe::report(const Event& event)
{
    _available = event.type() == HttpEvent::STATUS.name;
    _client.close();
    dispatchEvent(Event::COMPLETE);
}

} // namespace ry
