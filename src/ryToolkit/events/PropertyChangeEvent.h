#pragma once

#include "ryPlatform/events/Event.h"

#include <QVariant>

namespace ry {

/// Reports that a property of the target has a new value.
class PropertyChangeEvent : public Event {
public:
    static constexpr EventType<PropertyChangeEvent> PROPERTY_CHANGE{"propertyChange"};

    PropertyChangeEvent(std::string_view property, QVariant oldValue, QVariant newValue)
        : Event(PROPERTY_CHANGE.name)
        , property(property)
        , oldValue(std::move(oldValue))
        , newValue(std::move(newValue))
    {
    }

    std::string_view property;
    QVariant oldValue;
    QVariant newValue;
};

} // namespace ry
