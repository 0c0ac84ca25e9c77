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
    {
        // An answer from a server that is gone by now also has the root certificates read, so that the next tests
        // go out at once.
        LoopbackServer earlier{LoopbackServer::Tls::Trusted};
        monitor.setDomainURL(earlier.url());
        ASSERT_EQ(result(), "true");
    }

    Clock::instance().freeze();
    server.serve("/", {.fault = LoopbackServer::Fault::Stall});
    monitor.setDomainURL(server.url());
    monitor.setDomainURL(server.url());
    // The newest test must reach the server although the one before it was dropped on its way.
    ASSERT_TRUE(waitUntil([&] { return !server.requests().isEmpty(); }));
    Clock::instance().advance(ReachabilityProbe::patience);
    EXPECT_EQ(result(), "false");
    EXPECT_FALSE(outcome.pending());
}

} // namespace
} // namespace ry::test
