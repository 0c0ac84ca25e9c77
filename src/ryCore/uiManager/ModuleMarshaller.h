#pragma once

#include "ryPlatform/events/EventDispatcher.h"
#include "ryPlatform/translation/LanguagePack.h"

namespace ry {

/// Brings in the bytes of a language pack and checks that they are one.
class ModuleMarshaller : public virtual EventDispatcher {
public:
    static constexpr EventType<Event> READY{"ready"};

    /// The location is a `storage:` or `file:` URL or a native path.
    explicit ModuleMarshaller(QString url);

    /// `ready` or `ErrorEvent::ERROR` follows from the event loop.
    void loadModule();
    /// The pack, after `ready`.
    const LanguagePack& pack() const { return _pack; }

private:
    QString _url;
    LanguagePack _pack;
};

} // namespace ry
