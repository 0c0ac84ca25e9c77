#pragma once

#include "ryPlatform/events/Event.h"

#include <QtGlobal>

namespace ry {

/// Reports how far a transfer has come.
class ProgressEvent : public Event {
public:
    static constexpr EventType<ProgressEvent> PROGRESS{"progress"};

    ProgressEvent(qint64 bytesLoaded, qint64 bytesTotal)
        : Event(PROGRESS.name)
        , bytesLoaded(bytesLoaded)
        , bytesTotal(bytesTotal)
    {
    }

    qint64 bytesLoaded;
    qint64 bytesTotal; ///< 0 while the size is unknown.
};

} // namespace ry
