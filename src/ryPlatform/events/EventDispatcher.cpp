#include "ryPlatform/events/EventDispatcher.h"

#include <QVarLengthArray>

#include <algorithm>
#include <atomic>
#include <utility>
#include <vector>

namespace ry {
namespace {

std::atomic<int> liveObjects = 0;
std::atomic<int> liveListeners = 0;

} // namespace

/// Keeps ended listeners until they are half of the list. Ending one thus takes constant time even on a dispatcher
/// that thousands of labels listen to.
class EventDispatcher::ListenerList {
public:
    /// Most lists never hold a second listener.
    using Storage = QVarLengthArray<std::shared_ptr<Listener>, 1>;
    using Selection = QVarLengthArray<std::shared_ptr<Listener>, 8>;

    qsizetype size() const { return _listeners.size(); }
    void append(std::shared_ptr<Listener> listener) { _listeners.push_back(std::move(listener)); }

    /// The matching listeners, kept alive for a caller that is about to call or end them.
    template<typename Predicate>
    Selection select(Predicate matches) const
    {
        Selection selection;
        for (const auto& listener : _listeners) {
            if (listener->isActive() && matches(*listener))
                selection.append(listener);
        }
        return selection;
    }

    /// The listeners that stand in both lists, for one event type or, given none, for all.
    static Selection between(const ListenerList& sender, const ListenerList& receiver, std::string_view type)
    {
        return (sender.size() < receiver.size() ? sender : receiver).select([&](const Listener& listener) {
            return listener.senderList == &sender && listener.receiverList == &receiver
                && (type.empty() || listener.type == type);
        });
    }

    void endAll()
    {
        for (const auto& listener : select([](const Listener&) { return true; }))
            listener->end();
    }

    /// Hands back what it sweeps out: deleting a lambda runs foreign destructors, which must find the lists in order.
    [[nodiscard]] Storage noteEnded()
    {
        if (2 * ++_ended < _listeners.size())
            return {};
        _ended = 0;
        auto all = std::exchange(_listeners, {});
        std::ranges::copy_if(all, std::back_inserter(_listeners), &Listener::isActive);
        return all;
    }

private:
    Storage _listeners;
    qsizetype _ended = 0;
};

void EventDispatcher::Listener::end()
{
    if (!isActive())
        return;
    --liveListeners;
    const auto sweptFromSender = std::exchange(senderList, nullptr)->noteEnded();
    const auto sweptFromReceiver = std::exchange(receiverList, nullptr)->noteEnded();
}

struct Trackable::Links {
    EventDispatcher::ListenerList asSender;
    EventDispatcher::ListenerList asReceiver;
};

Trackable::Trackable()
{
    ++liveObjects;
}

Trackable::~Trackable()
{
    --liveObjects;
    for (Alive* alive = _alive; alive != nullptr; alive = alive->_outer)
        alive->_object = nullptr;
    if (_links) {
        _links->asSender.endAll();
        _links->asReceiver.endAll();
    }
}

// Out of line, where the compiler does not take the object's hold on a local for one that outlives it.
Trackable::Alive::Alive(const Trackable& object)
    : _object(&object)
    , _outer(std::exchange(object._alive, this))
{
}

Trackable::Alive::~Alive()
{
    // Those of one object end in the reverse order of their start, so this one is the innermost.
    if (_object)
        _object->_alive = _outer;
}

std::weak_ptr<void> Trackable::lifetime() const
{
    links();
    return _links;
}

void Trackable::stopListening()
{
    if (_links)
        _links->asReceiver.endAll();
}

int Trackable::liveCount()
{
    return liveObjects;
}

Trackable::Links& Trackable::links() const
{
    if (!_links)
        _links = std::make_shared<Links>();
    return *_links;
}

int EventDispatcher::listenerCount()
{
    return liveListeners;
}

void EventDispatcher::add(const Trackable& receiver, std::shared_ptr<Listener> listener)
{
    ListenerList& senderList = links().asSender;
    ListenerList& receiverList = receiver.links().asReceiver;
    for (const auto& present : ListenerList::between(senderList, receiverList, listener->type)) {
        if (present->id != listener->id)
            continue;
        if (!listener->id.lambda)
            return;
        present->end();
    }

    listener->senderList = &senderList;
    listener->receiverList = &receiverList;
    senderList.append(listener);
    receiverList.append(std::move(listener));
    ++liveListeners;
}

void EventDispatcher::remove(std::string_view type, const Trackable& receiver, const HandlerId* id)
{
    if (!_links || !receiver._links)
        return;
    for (const auto& listener : ListenerList::between(_links->asSender, receiver._links->asReceiver, type)) {
        if (!id || listener->id == *id)
            listener->end();
    }
}

bool EventDispatcher::has(std::string_view type) const
{
    return _links
        && !_links->asSender.select([type](const Listener& listener) { return listener.type == type; }).empty();
}

bool EventDispatcher::dispatchEvent(Event& event)
{
    if (!_links && !event.bubbles())
        return true;

    QVarLengthArray<Weak<EventDispatcher>, 16> path{this};
    if (event.bubbles()) {
        for (EventDispatcher* ancestor = eventParent(); ancestor; ancestor = ancestor->eventParent()) {
            if (ancestor->_links)
                path.append(ancestor);
        }
    }

    // An event that is passed on from inside a listener must look unchanged to the listeners after that one.
    EventDispatcher* const outerTarget = event._target;
    EventDispatcher* const outerCurrentTarget = event._currentTarget;
    for (const auto& stop : path) {
        if (stop)
            stop->deliver(event, path.front());
        if (!event._propagating)
            break;
    }
    event._target = outerTarget;
    event._currentTarget = outerCurrentTarget;
    return path.front() != nullptr;
}

void EventDispatcher::deliver(Event& event, const Weak<EventDispatcher>& target)
{
    // Once this object is deleted none of its listeners is active, so the loop no longer touches it.
    for (const auto& listener : _links->asSender.select([&](const Listener& l) { return l.type == event.type(); })) {
        if (!event._delivering)
            break;
        if (!listener->isActive())
            continue;
        if (listener->calls == Calls::Once)
            listener->end();
        event._target = target;
        event._currentTarget = this;
        listener->call(event);
    }
}

} // namespace ry
