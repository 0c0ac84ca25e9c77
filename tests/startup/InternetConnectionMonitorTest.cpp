#include "ryModules/ResourceManager/InternetConnectionMonitor.h"

#include "ryPlatform/http/NetworkChanges.h"
#include "ryPlatform/http/ReachabilityProbe.h"
#include "support/LoopbackServer.h"
#include "support/Outcome.h"

namespace ry::test {
namespace {

class InternetConnectionMonitorTest : public testing::Test {
protected:
    QString result() { return outcome.next() == u"complete" ? node.text() : "no result"; }

    LoopbackServer server{LoopbackServer::Tls::Trusted};
    XML node{"internetConnection"};
    InternetConnectionMonitor monitor{node};
    Outcome outcome{monitor};
};

TEST_F(InternetConnectionMonitorTest, anyAnswerCountsAndEachNetworkChangeTestsAgain)
{
    networkChanges().dispatchEvent(Event::CHANGE);
    EXPECT_EQ(node.text(), "");

    monitor.setDomainURL(server.url());
    EXPECT_EQ(result(), "true");

    server.stop();
    networkChanges().dispatchEvent(Event::CHANGE);
    EXPECT_EQ(node.text(), "false");
    EXPECT_EQ(result(), "false");

    server.start();
    server.serve("/", {.status = 302, .location = "https://127.0.0.1:1/"});
    networkChanges().dispatchEvent(Event::CHANGE);
    EXPECT_EQ(result(), "true");
}

TEST_F(InternetConnectionMonitorTest, aSilentServerIsUnreachableAndOnlyTheNewestTestReports)
{
    Clock::instance().freeze();
    server.serve("/", {.fault = LoopbackServer::Fault::Stall});
    monitor.setDomainURL(server.url());
    monitor.setDomainURL(server.url());
    Clock::instance().advance(ReachabilityProbe::patience);
    EXPECT_EQ(result(), "false");
    EXPECT_FALSE(outcome.pending());
}

} // namespace
} // namespace ry::test
