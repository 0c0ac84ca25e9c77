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
    /// From a dialog: it was hidden and is now shown, or the reverse, at whoever's request.
    static constexpr EventType<PopUpEvent> SHOWN{"popUpShown"};
    static constexpr EventType<PopUpEvent> HIDDEN{"popUpHidden"};

    explicit PopUpEvent(EventType<PopUpEvent> type)
        : Event(type.name)
    {
    }
};

} // namespace ry
