#pragma once

#include <string_view>

namespace ry {

class EventDispatcher;

/// Names an event and fixes the class that carries it.
template<typename Carrier>
struct EventType {
    std::string_view name;
};

enum class Bubbles : bool { No, Yes };

/// A plain event, and the base of those that carry more.
class Event {
public:
    static constexpr EventType<Event> CANCEL{"cancel"};
    static constexpr EventType<Event> CHANGE{"change"};
    static constexpr EventType<Event> CLEAR{"clear"};
    static constexpr EventType<Event> CLOSE{"close"};
    static constexpr EventType<Event> COMPLETE{"complete"};
    static constexpr EventType<Event> SELECT{"select"};

    explicit Event(EventType<Event> type, Bubbles bubbles = Bubbles::No)
        : Event(type.name, bubbles)
    {
    }
    virtual ~Event() = default;

    std::string_view type() const { return _type; }
    bool bubbles() const { return _bubbles == Bubbles::Yes; }

    /// Who dispatched the event; null once a listener has deleted it.
    EventDispatcher* target() const { return _target; }
    /// Whose listeners are being called: the target or, while the event bubbles, one of its ancestors.
    EventDispatcher* currentTarget() const { return _currentTarget; }

    /// The current target's remaining listeners are still called; its ancestors' are not.
    void stopPropagation() { _propagating = false; }
    /// No further listener is called.
    void stopImmediatePropagation() { _propagating = _delivering = false; }

    /// Asks the sender to leave out what it would do next. Each event says whether its sender heeds that.
    void preventDefault() { _defaultPrevented = true; }
    bool isDefaultPrevented() const { return _defaultPrevented; }

protected:
    explicit Event(std::string_view type, Bubbles bubbles = Bubbles::No)
        : _type(type)
        , _bubbles(bubbles)
    {
    }

private:
    friend class EventDispatcher;

    std::string_view _type;
    EventDispatcher* _target = nullptr;
    EventDispatcher* _currentTarget = nullptr;
    Bubbles _bubbles;
    bool _propagating = true;
    bool _delivering = true;
    bool _defaultPrevented = false;
};

} // namespace ry
