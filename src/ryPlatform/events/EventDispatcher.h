#pragma once

#include "ryPlatform/events/Event.h"
#include "ryPlatform/events/Trackable.h"
#include "ryPlatform/events/Weak.h"

#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeinfo>

namespace ry {

/// Calls listeners, at once and in the order in which they were added. Inherit it virtually, after any QObject base.
///
/// A listener is a receiver and a handler: a member function of the receiver or a lambda, taking the event or nothing.
/// It ends with its receiver, so nobody has to remove it in a destructor. During a dispatch a listener may add and
/// remove listeners and delete any object, the sender included; those added are not called for that event, and those
/// removed are not called any more.
class EventDispatcher : public virtual Trackable {
public:
    /// Adding the same member function of the same receiver again changes nothing. A lambda counts as the same when it
    /// is written at the same place, and then takes over from the earlier one with its new captures.
    template<typename Carrier, typename Receiver, typename Handler>
    void addEventListener(EventType<Carrier> type, Receiver* receiver, Handler handler)
    {
        add(*receiver, listenerFor<Carrier>(type, receiver, std::move(handler), Calls::Every));
    }

    /// Adds a listener that is removed just before its first call.
    template<typename Carrier, typename Receiver, typename Handler>
    void addEventListenerOnce(EventType<Carrier> type, Receiver* receiver, Handler handler)
    {
        add(*receiver, listenerFor<Carrier>(type, receiver, std::move(handler), Calls::Once));
    }

    template<typename Carrier, typename Handler>
    void removeEventListener(EventType<Carrier> type, const Trackable* receiver, const Handler& handler)
    {
        const HandlerId id = identify(handler);
        remove(type.name, *receiver, &id);
    }

    /// Removes the receiver's listeners for one event.
    template<typename Carrier>
    void removeEventListeners(EventType<Carrier> type, const Trackable* receiver)
    {
        remove(type.name, *receiver, nullptr);
    }

    /// Removes the receiver's listeners for all events of this dispatcher.
    void removeEventListeners(const Trackable* receiver) { remove({}, *receiver, nullptr); }

    template<typename Carrier>
    bool hasEventListener(EventType<Carrier> type) const
    {
        return has(type.name);
    }

    /// Returns false when a listener has deleted this object, which the caller must then leave alone.
    bool dispatchEvent(Event& event);
    bool dispatchEvent(Event&& event) { return dispatchEvent(event); }
    bool dispatchEvent(EventType<Event> type, Bubbles bubbles = Bubbles::No)
    {
        return dispatchEvent(Event(type, bubbles));
    }

    /// How many listeners all dispatchers hold, for finding leaks.
    static int listenerCount();

protected:
    /// Where a bubbling event goes next. Its whole path is fixed before the first listener runs.
    virtual EventDispatcher* eventParent() const { return nullptr; }

private:
    friend class Trackable;
    class ListenerList;

    enum class Calls { Every, Once };

    /// Tells the handlers of one receiver apart: a member function by its address, a lambda by its type.
    struct HandlerId {
        std::array<std::uintptr_t, 2> member{};
        const std::type_info* lambda = nullptr;
        bool operator==(const HandlerId&) const = default;
    };

    /// Stands in two lists, its sender's and its receiver's, so that either can end it. The handler lives in the same
    /// allocation, since a form makes thousands of these.
    struct Listener {
        Listener(std::string_view type, HandlerId id, Calls calls)
            : type(type)
            , id(id)
            , calls(calls)
        {
        }
        Listener(const Listener&) = delete;
        Listener& operator=(const Listener&) = delete;
        virtual ~Listener() = default;

        virtual void call(Event& event) = 0;
        bool isActive() const { return senderList != nullptr; }
        void end();

        std::string_view type;
        HandlerId id;
        Calls calls;
        ListenerList* senderList = nullptr;
        ListenerList* receiverList = nullptr;
    };

    template<typename Carrier, typename Receiver, typename Handler>
    struct ListenerWith final : Listener {
        ListenerWith(std::string_view type, HandlerId id, Calls calls, Receiver* receiver, Handler handler)
            : Listener(type, id, calls)
            , receiver(receiver)
            , handler(std::move(handler))
        {
        }

        void call(Event& event) override
        {
            // Events of two classes may share a name, as a dialog's "close" and the pop-up layer's do.
            auto* carrier = dynamic_cast<Carrier*>(&event);
            if (!carrier)
                return;
            if constexpr (!std::is_member_function_pointer_v<Handler>) {
                if constexpr (std::is_invocable_v<Handler&, Carrier&>)
                    handler(*carrier);
                else
                    handler();
            } else if constexpr (std::is_invocable_v<Handler, Receiver*, Carrier&>) {
                (receiver->*handler)(*carrier);
            } else {
                (receiver->*handler)();
            }
        }

        Receiver* receiver;
        Handler handler;
    };

    template<typename Handler>
    static HandlerId identify(const Handler& handler)
    {
        static_assert(!std::is_pointer_v<Handler>, "Pass a member function or a lambda.");
        if constexpr (std::is_member_function_pointer_v<Handler>)
            return {.member = std::bit_cast<decltype(HandlerId::member)>(handler)};
        else
            return {.lambda = &typeid(Handler)};
    }

    template<typename Carrier, typename Receiver, typename Handler>
    static std::shared_ptr<Listener> listenerFor(EventType<Carrier> type, Receiver* receiver, Handler handler,
                                                 Calls calls)
    {
        const HandlerId id = identify(handler);
        return std::make_shared<ListenerWith<Carrier, Receiver, Handler>>(type.name, id, calls, receiver,
                                                                          std::move(handler));
    }

    void add(const Trackable& receiver, std::shared_ptr<Listener> listener);
    void remove(std::string_view type, const Trackable& receiver, const HandlerId* id);
    bool has(std::string_view type) const;
    void deliver(Event& event, const Weak<EventDispatcher>& target);
};

} // namespace ry
