#pragma once

#include "ryPlatform/events/EventDispatcher.h"

namespace ry {

/// A screen of the device's own that yields a picture: its photo gallery or its camera application.
class PictureSource : public virtual EventDispatcher {
public:
    /// The user has answered the request; `hasPermission` tells how.
    static constexpr EventType<Event> PERMISSION_STATUS{"permissionStatus"};

    virtual bool hasPermission() const = 0;
    virtual void requestPermission() = 0;

    /// Shows the screen, which takes the permission. It ends in `MediaEvent::PICKED` or `cancel`.
    virtual void open() = 0;
};

} // namespace ry
