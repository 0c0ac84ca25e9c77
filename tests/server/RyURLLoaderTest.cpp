#include "ryCommonLibrary/tools/server/RyURLLoader.h"

#include "ryPlatform/events/ProgressEvent.h"
#include "ryPlatform/files/Files.h"
#include "ryPlatform/files/Storage.h"
#include "support/LoopbackServer.h"
#include "support/Outcome.h"

using namespace std::chrono_literals;
using testing::StartsWith;

namespace ry::test {
namespace {

using Fault = LoopbackServer::Fault;
using Tls = LoopbackServer::Tls;

class RyURLLoaderTest : public testing::Test {
protected:
    RyURLLoaderTest() { clock.freeze(); }
    ~RyURLLoaderTest() override { RyURLLoader::retries = 0; }

    void load(const QString& url) { loader.load({.url = url, .idleTimeout = 5s}); }
    bool serverHasSeen(int count)
    {
        return waitUntil([&] { return server.requests().size() == count; });
    }

    Clock& clock = Clock::instance();
    LoopbackServer server;
    RyURLLoader loader;
    Outcome outcome{loader};
};

TEST_F(RyURLLoaderTest, aSilentServerGetsItsAttemptsWhileTheClientTimeOutKeepsReporting)
{
    server.serve("/", {.fault = Fault::Stall});
    RyURLLoader::retries = 3;
    load(server.url("/"));
    for (const int attempt : {1, 2}) {
        ASSERT_TRUE(serverHasSeen(attempt));
        clock.advance(5s);
        EXPECT_EQ(outcome.next(), "919 ERROR_TIMEOUT_CLIENT");
    }
    ASSERT_TRUE(serverHasSeen(3));
    clock.advance(60s);
    EXPECT_EQ(outcome.next(), "929 ERROR_TIMEOUT_SERVER");
    EXPECT_FALSE(outcome.pending());
}

TEST_F(RyURLLoaderTest, aSlowBodyIsNeverReportedHalfAndMayCompleteAfterTheClientTimeOut)
{
    const QByteArray body(200'000, 'x');
    server.serve("/", {.body = body, .fault = Fault::StallHalfway});
    EventLog progress(loader, ProgressEvent::PROGRESS);
    load(server.url("/"));
    clock.advance(2s);
    ASSERT_TRUE(waitUntil([&] { return !progress.names().isEmpty(); }));

    clock.advance(3s);
    EXPECT_EQ(outcome.next(), "919 ERROR_TIMEOUT_CLIENT");
    EXPECT_TRUE(loader.data().isEmpty());

    server.release();
    EXPECT_EQ(outcome.next(), "complete");
    EXPECT_TRUE(loader.data() == body);
}

TEST_F(RyURLLoaderTest, aCutBodyAndAnErrorStatusEndInStreamErrorsThatAreNotRetried)
{
    RyURLLoader::retries = 3;
    server.serve("/cut", {.body = QByteArray(1000, 'x'), .fault = Fault::CutHalfway});
    load(server.url("/cut"));
    EXPECT_THAT(outcome.next().toStdString(), StartsWith("2032 "));
    EXPECT_TRUE(loader.data().isEmpty());

    load(server.url("/missing"));
    EXPECT_EQ(outcome.next(), "404 http error: 404");
    EXPECT_THAT(outcome.next().toStdString(), StartsWith("2032 "));
    EXPECT_EQ(server.takeTargets(), QStringList({"/cut", "/missing"}));
}

TEST_F(RyURLLoaderTest, aNewLoadAbandonsTheOneUnderWay)
{
    server.serve("/first", {.body = "first", .fault = Fault::Stall});
    server.serve("/second", {.status = 302, .location = "/moved"});
    server.serve("/moved", "second");
    load(server.url("/first"));
    ASSERT_TRUE(serverHasSeen(1));
    load("storage:/missing");
    load(server.url("/second"));
    server.release();

    EXPECT_EQ(outcome.next(), "complete");
    EXPECT_EQ(loader.data(), "second");
    clock.advance(60s);
    EXPECT_FALSE(outcome.pending());
}

TEST_F(RyURLLoaderTest, onlyAVerifiedServerIsSpokenToAndCannotRedirectToAnUnsafePlace)
{
    LoopbackServer trusted(Tls::Trusted);
    LoopbackServer untrusted(Tls::Untrusted);
    ASSERT_TRUE(files::replace(storage::path("private"), "private"));
    trusted.serve("/", "hello");
    trusted.serve("/plain", {.status = 302, .location = server.url("/")});
    trusted.serve("/file", {.status = 302, .location = "file://" + storage::path("private")});

    const std::pair<QString, const char*> cases[]{
        {trusted.url("/"), "complete"},
        {untrusted.url("/"), "2048 "},
        {trusted.url("/plain"), "2048 "},
        {trusted.url("/file"), "2032 "},
    };
    for (const auto& [url, expected] : cases) {
        load(url);
        EXPECT_THAT(outcome.next().toStdString(), StartsWith(expected)) << url.toStdString();
    }
    EXPECT_TRUE(untrusted.requests().isEmpty());
    EXPECT_TRUE(server.requests().isEmpty());
}

} // namespace
} // namespace ry::test
