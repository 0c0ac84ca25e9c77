/*
 * Passes each text either to a queue that `receive` empties or, while a handler is set, to the
 * application's event loop, which calls `deliver`. One mutex guards the queue, the handler and the
 * closed flag. Texts queued before `subscribe` stay in the queue for `receive`.
 */
#include "ryPlatform/threads/MessageChannel.h"

#include "ryPlatform/events/Trackable.h"

#include <QCoreApplication>

namespace ry {

void MessageChannel::send(const QString& message)
{
    const std::scoped_lock lock(_mutex);
    if (_closed)
        return;
    if (_handler) {
        // Posting under the lock keeps the order of the sends, and the shared pointer keeps the
        // channel alive until the call has run.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [self = shared_from_this(), message] { self->deliver(message); },
            Qt::QueuedConnection);
    } else {
        _messages.push_back(message);
        _changed.notify_all();
    }
}

void MessageChannel::close()
{
    const std::scoped_lock lock(_mutex);
    _closed = true;
    _changed.notify_all();
}

std::optional<QString> MessageChannel::receive(const std::stop_token& stop)
{
    std::unique_lock lock(_mutex);
    _changed.wait(lock, stop, [this] { return _closed || !_messages.empty(); });
    // A requested stop wins over texts that still wait; a close does not.
    if (stop.stop_requested() || _messages.empty())
        return {};
    QString message = std::move(_messages.front());
    _messages.pop_front();
    return message;
}

void MessageChannel::subscribe(const Trackable* receiver, std::function<void(const QString&)> handler)
{
    const std::scoped_lock lock(_mutex);
    _receiver = receiver->lifetime();
    _handler = std::move(handler);
}

void MessageChannel::unsubscribe()
{
    const std::scoped_lock lock(_mutex);
    _receiver.reset();
    _handler = nullptr;
}

void MessageChannel::deliver(const QString& message)
{
    // The handler is called as a copy and without the lock, since it may unsubscribe.
    std::unique_lock lock(_mutex);
    const auto handler = _receiver.expired() ? nullptr : _handler;
    lock.unlock();
    if (handler)
        handler(message);
}

} // namespace ry
