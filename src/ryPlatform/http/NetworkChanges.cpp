/*
 * Turns Qt's notices of a changed reachability or transport medium into a `change` event of one
 * shared dispatcher.
 */
#include "ryPlatform/http/NetworkChanges.h"

#include <QNetworkInformation>

namespace ry {
namespace {

class NetworkChanges : public virtual EventDispatcher {
public:
    NetworkChanges()
    {
        if (!QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
            return;
        QNetworkInformation* information = QNetworkInformation::instance();
        const auto announce = [this] { dispatchEvent(Event::CHANGE); };
        // With `information` as the context, both connections end when Qt's object goes.
        QObject::connect(information, &QNetworkInformation::reachabilityChanged, information, announce);
        QObject::connect(information, &QNetworkInformation::transportMediumChanged, information, announce);
    }
};

} // namespace

EventDispatcher& networkChanges()
{
    // Made at the first call, which is also when the backend is loaded.
    static NetworkChanges changes;
    return changes;
}

} // namespace ry
