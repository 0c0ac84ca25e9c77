#pragma once

#include "ryPlatform/events/Event.h"

#include <QString>

namespace ry {

/// Tells where a web view is going or has gone. Neither can be prevented.
class LocationChangeEvent : public Event {
public:
    static constexpr EventType<LocationChangeEvent> LOCATION_CHANGING{"locationChanging"};
    static constexpr EventType<LocationChangeEvent> LOCATION_CHANGE{"locationChange"};

    LocationChangeEvent(EventType<LocationChangeEvent> type, QString location)
        : Event(type.name)
        , location(std::move(location))
    {
    }

    QString location;
};

} // namespace ry
