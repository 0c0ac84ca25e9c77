#pragma once

#include "ryPlatform/events/EventDispatcher.h"

#include <QByteArray>
#include <QString>

namespace ry {

/// A picture as the photo gallery or the camera application hands it over: at hand as a file, or behind a stream.
class MediaItem : public virtual EventDispatcher {
public:
    /// The native path of an item that is at hand as a file; empty for one that must be opened.
    virtual QString file() const = 0;

    /// Starts reading the item. `complete` or `error` follows from the event loop.
    virtual void open() = 0;
    /// The item's bytes, after `complete`.
    virtual QByteArray readAll() = 0;
};

} // namespace ry
