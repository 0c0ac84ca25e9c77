#pragma once

#include "ryPlatform/events/EventDispatcher.h"

#include <QVariantList>

namespace ry {

/// A job that runs on the user-interface thread, where iOS has no background worker for it.
class IWorker_iOS : public virtual EventDispatcher {
public:
    /// The same arguments as the background form takes.
    virtual void setProperties(const QVariantList& properties) = 0;
    /// Runs the job from the event loop. It ends in `complete` or `error`.
    virtual void start() = 0;
};

} // namespace ry
