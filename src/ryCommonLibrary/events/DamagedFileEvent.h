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
    DamagedFileEvent(QString name, QString reason, bool refused = false)
        : Event(DAMAGED.name)
        , name(std::move(name))
        , reason(std::move(reason))
        , refused(refused)
    {
    }

    /// The line of the error dialog that says what became of the file: a translation key and the name.
    QString notice() const
    {
        return (refused ? QStringLiteral("ERROR_STORED_PACKAGE_REFUSED ")
                        : QStringLiteral("ERROR_STORED_FILE_DAMAGED "))
             + name;
    }

    QString name;
    QString reason;
    /// The file is whole, but a package that was not built to be loaded by this app, so the same bytes fail again.
    bool refused;
};

} // namespace ry
