#pragma once

#include "ryPlatform/events/Event.h"

#include <memory>

namespace ry {

class MediaItem;

/// Hands over the picture that the user has chosen or taken.
class MediaEvent : public Event {
public:
    static constexpr EventType<MediaEvent> PICKED{"picked"};

    explicit MediaEvent(std::shared_ptr<MediaItem> item)
        : Event(PICKED.name)
        , item(std::move(item))
    {
    }

    std::shared_ptr<MediaItem> item;
};

} // namespace ry
