#pragma once

#include "ryPlatform/Result.h"
#include "ryPlatform/events/ErrorEvent.h"
#include "ryPlatform/events/EventDispatcher.h"

namespace ry {

/// Ends a piece of asynchronous work with `complete`, or with an `error` that carries the failure's text, remedy and
/// code. Returns false when a listener has deleted the sender.
inline bool dispatchOutcome(EventDispatcher& sender, const Status& outcome)
{
    if (outcome)
        return sender.dispatchEvent(Event::COMPLETE);
    ErrorEvent error(outcome.error(), outcome.failure().code);
    error.remedy = outcome.failure().remedy;
    return sender.dispatchEvent(error);
}

/// Passes the sender's `complete` or `error` to one member function of the receiver, as a status.
template<typename Receiver>
void listenForOutcome(EventDispatcher& sender, Receiver* receiver, void (Receiver::*handler)(const Status&))
{
    sender.addEventListener(Event::COMPLETE, receiver, [=] { (receiver->*handler)({}); });
    sender.addEventListener(ErrorEvent::ERROR, receiver, [=](const ErrorEvent& error) {
        (receiver->*handler)(Failure{error.text, error.remedy, error.code});
    });
}

} // namespace ry
