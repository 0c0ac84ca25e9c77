#pragma once

#include "ryPlatform/events/Event.h"

#include <QString>

namespace ry {

/// Lets the parts of a feature module tell each other about validity. The shell itself never sends it.
class ValidationEvent : public Event {
public:
    static constexpr EventType<ValidationEvent> VALIDATION_EVENT{"validationEvent"};

    static constexpr QLatin1StringView VALIDATION_ITEM_ADD{"validationItemAdd"};
    static constexpr QLatin1StringView VALIDATION_ITEM_REMOVE{"validationItemRemove"};
    static constexpr QLatin1StringView VALIDATION_TRUE{"validationTure"};
    static constexpr QLatin1StringView VALIDATION_FALSE{"validationFalse"};

    explicit ValidationEvent(QString subType, Bubbles bubbles = Bubbles::No, bool cancelable = false)
        : Event(VALIDATION_EVENT.name, bubbles)
        , subType(std::move(subType))
        , cancelable(cancelable)
    {
    }

    QString subType;
    bool cancelable; ///< Whether the sender heeds `preventDefault`.
};

} // namespace ry
