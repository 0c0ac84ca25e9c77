#pragma once

#include "ryPlatform/events/Event.h"

#include <QString>

namespace ry {

/// Tells that a file in storage is there but cannot be used, such as a package that fails its check or a language pack
/// that does not read. The UI controller dispatches it for every loader that finds one.
class DamagedFileEvent : public Event {
public:
    static constexpr EventType<DamagedFileEvent> DAMAGED{"damaged"};

    /// The name is the one below the storage directory, such as "locale/de_DE.qm".
    DamagedFileEvent(QString name, QString reason)
        : Event(DAMAGED.name)
        , name(std::move(name))
        , reason(std::move(reason))
    {
    }

    QString name;
    QString reason;
};

} // namespace ry
