#pragma once

#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>

namespace ry {

class Trackable;

/// Carries texts one way between two threads, in order. Both hold it by a `shared_ptr`. A worker receives by waiting;
/// the user-interface thread, which must not wait, subscribes.
class MessageChannel : public std::enable_shared_from_this<MessageChannel> {
public:
    /// A closed channel drops the message.
    void send(const QString& message);
    /// What was sent before can still be received.
    void close();

    /// Waits for the next message. None once the channel is closed and empty, or the stop is requested.
    std::optional<QString> receive(const std::stop_token& stop);

    /// Passes each message that is sent from now on to the handler, from the event loop, while the receiver lives.
    void subscribe(const Trackable* receiver, std::function<void(const QString&)> handler);
    /// Messages that are already on their way are not passed on either.
    void unsubscribe();

private:
    void deliver(const QString& message);

    std::mutex _mutex;
    std::condition_variable_any _changed;
    std::deque<QString> _messages;
    bool _closed = false;
    std::weak_ptr<void> _receiver;
    std::function<void(const QString&)> _handler;
};

} // namespace ry
