#pragma once

#include "ryPlatform/events/Event.h"

namespace ry {

/// Tells that dialogs have come or gone.
class PopUpEvent : public Event {
public:
    /// From the UI controller: after each showing of a dialog.
    static constexpr EventType<PopUpEvent> OPEN{"open"};
    /// From the UI controller: no dialog is visible any more.
    static constexpr EventType<PopUpEvent> CLOSE{"close"};

    explicit PopUpEvent(EventType<PopUpEvent> type)
        : Event(type.name)
    {
    }
};

} // namespace ry
