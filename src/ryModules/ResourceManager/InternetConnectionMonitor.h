#pragma once

#include "ryPlatform/events/EventDispatcher.h"
#include "ryPlatform/xml/XML.h"

namespace ry {

class ReachabilityProbe;

/// Tests whether the server answers, when it is given the URL and after every change of the network, for as long as it
/// lives. Its node holds "false" during a test and the result afterwards. Dispatches `complete` after each test that
/// was not overtaken by a newer one.
class InternetConnectionMonitor : public virtual EventDispatcher {
public:
    explicit InternetConnectionMonitor(XML node);
    ~InternetConnectionMonitor() override;

    const QString& domainURL() const { return _domainURL; }
    void setDomainURL(const QString& url);

    bool connection() const { return _node.isTrue(); }
    /// After a test that failed: why the server refused a connection, as for a certificate that is not trusted. Empty
    /// when it could not be reached at all.
    const QString& refusal() const { return _refusal; }

private:
    void test();
    void onResult();

    XML _node;
    QString _domainURL;
    QString _refusal;
    std::unique_ptr<ReachabilityProbe> _probe;
};

} // namespace ry
