#pragma once

#include "ryPlatform/events/Event.h"

namespace ry {

/// The plain events of the display tree. Only the two about the focus bubble.
struct DisplayEvent {
    static constexpr EventType<Event> ADDED_TO_STAGE{"addedToStage"};
    /// An element that is deleted leaves the stage without this event.
    static constexpr EventType<Event> REMOVED_FROM_STAGE{"removedFromStage"};
    /// The element's own `visible` has changed.
    static constexpr EventType<Event> SHOW{"show"};
    static constexpr EventType<Event> HIDE{"hide"};
    /// `isOnScreen` has changed, whether through the element or through an ancestor.
    static constexpr EventType<Event> ON_SCREEN_CHANGE{"onScreenChange"};
    /// The unscaled width or height has changed.
    static constexpr EventType<Event> RESIZE{"resize"};
    /// A component and all within it have been committed, measured and laid out for the first time.
    static constexpr EventType<Event> CREATION_COMPLETE{"creationComplete"};
    /// Ends every validation that a component took part in.
    static constexpr EventType<Event> UPDATE_COMPLETE{"updateComplete"};
    static constexpr EventType<Event> FOCUS_IN{"focusIn"};
    static constexpr EventType<Event> FOCUS_OUT{"focusOut"};
};

} // namespace ry
