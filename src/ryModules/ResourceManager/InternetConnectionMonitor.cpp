/*
 * Keeps at most one reachability probe running and writes its outcome into an XML node. Setting a
 * URL and a change of the network lead to the same restart.
 */
#include "ryModules/ResourceManager/InternetConnectionMonitor.h"

#include "ryPlatform/http/NetworkChanges.h"
#include "ryPlatform/http/ReachabilityProbe.h"

namespace ry {

InternetConnectionMonitor::InternetConnectionMonitor(XML node)
    : _node(std::move(node))
{
    networkChanges().addEventListener(Event::CHANGE, this, &InternetConnectionMonitor::test);
}

InternetConnectionMonitor::~InternetConnectionMonitor() = default;

void InternetConnectionMonitor::setDomainURL(const QString& url)
{
    _domainURL = url;
    test();
}

void InternetConnectionMonitor::test()
{
    _probe.reset();
    // Without a URL the node keeps its last text, and no `complete` follows.
    if (_domainURL.isEmpty())
        return;
    _probe = std::make_unique<ReachabilityProbe>(_domainURL);
    _probe->addEventListener(Event::COMPLETE, this, &InternetConnectionMonitor::onResult);
    _node.setText("false");
}

void InternetConnectionMonitor::onResult()
{
    // Taken out of the member, so a listener that sets a new URL during `complete` does not
    // destroy the probe whose event is still being handled.
    const std::unique_ptr<ReachabilityProbe> probe = std::move(_probe);
    _refusal = probe->refusal();
    _node.setText(probe->available() ? "true" : "false");
    dispatchEvent(Event::COMPLETE);
}

} // namespace ry
