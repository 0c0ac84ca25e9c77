/*
 * Queues a function on the application object, bound to its receiver's lifetime.
 */
#include "ryPlatform/events/CallLater.h"

#include <QCoreApplication>

namespace ry {

void callLater(const Trackable* receiver, std::function<void()> function)
{
    // The weak reference expires with the receiver without prolonging its life.
    auto guarded = [lifetime = receiver->lifetime(), function = std::move(function)] {
        if (!lifetime.expired())
            function();
    };
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(guarded), Qt::QueuedConnection);
}

} // namespace ry
