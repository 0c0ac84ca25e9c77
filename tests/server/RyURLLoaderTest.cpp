/*
 * Puts the loader through silent, slow, broken and redirecting servers, with a frozen clock that
 * moves when a test advances it. A test therefore waits until the server has seen a request or the
 * bytes have arrived, and then lets time pass; in the other order, the time would be gone before
 * the loader began to count it. Outcomes queue up as "complete" or as an error's code and text,
 * and a test takes them one by one.
 */
#include "ryCommonLibrary/tools/server/RyURLLoader.h"

#include "ryPlatform/events/ProgressEvent.h"
#include "ryPlatform/files/Files.h"
#include "ryPlatform/files/Storage.h"
#include "support/FullDisk.h"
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
    // The number is static and would otherwise carry over into the next test.
    ~RyURLLoaderTest() override { RyURLLoader::retries = 0; }

    void load(const QString& url) { loader.load({.url = url, .idleTimeout = 5s}); }
    bool serverHasSeen(int count)
    {
        return waitUntil([&] { return server.requests().size() == count; });
    }

    Clock& clock = Clock::instance();
    LoopbackServer server;
    RyURLLoader loader;
    // Declared after the loader it listens to, and so destroyed before it.
    Outcome outcome{loader};
};

TEST_F(RyURLLoaderTest, aSilentServerGetsEveryAttemptAndOnlyTheLastSilenceIsReported)
{
    server.serve("/", {.fault = Fault::Stall});
    // This counts the attempts in all: 3 means three requests, not one and three more.
    RyURLLoader::retries = 3;
    load(server.url("/"));
    for (const int attempt : {1, 2, 3}) {
        ASSERT_TRUE(serverHasSeen(attempt));
        EXPECT_FALSE(outcome.pending());
        clock.advance(5s);
    }
    EXPECT_EQ(outcome.next(), "929 ERROR_TIMEOUT_SERVER");
    EXPECT_EQ(server.requests().size(), 3);
    // A further attempt or a second report would show up within this minute.
    clock.advance(60s);
    EXPECT_FALSE(outcome.pending());
}

TEST_F(RyURLLoaderTest, aTransferThatKeepsMovingFinishesHoweverLongItTakesAndOneThatStopsTimesOut)
{
    const int part = 50'000;
    const QByteArray body(part * LoopbackServer::dripParts, 'x');
    server.serve("/drip", {.body = body, .fault = Fault::Drip});
    qint64 arrived = 0;
    loader.addEventListener(ProgressEvent::PROGRESS, &outcome,
                            [&](const ProgressEvent& event) { arrived = event.bytesLoaded; });
    load(server.url("/drip"));
    // Each part comes just before the idle time is up, so the whole takes eight times as long.
    for (int parts = 1; parts < LoopbackServer::dripParts; ++parts) {
        // The arrival starts the idle time anew. Without the wait, two steps of 4 seconds could
        // fall into one idle time of 5.
        ASSERT_TRUE(waitUntil([&] { return arrived == parts * part; }));
        clock.advance(4s);
        server.release();
    }
    EXPECT_EQ(outcome.next(), "complete");
    EXPECT_TRUE(loader.data() == body);

    server.serve("/stall", {.body = body, .fault = Fault::StallHalfway});
    load(server.url("/stall"));
    // The variable still holds the full size from the load before, so this comes true with the
    // progress of the new one.
    ASSERT_TRUE(waitUntil([&] { return arrived == body.size() / 2; }));
    clock.advance(5s);
    EXPECT_EQ(outcome.next(), "929 ERROR_TIMEOUT_SERVER");
}

TEST_F(RyURLLoaderTest, anAnswerForAFileGoesIntoItAsItArrivesAndIsGoneWhenItBreaks)
{
    const QString file = storage::path("stage/answer.tmp");
    const QByteArray body(300'000, 'x');
    const auto fetch = [&](const QString& path) {
        loader.load({.url = server.url(path), .idleTimeout = 5s, .saveTo = file});
        return outcome.next();
    };
    server.serve("/whole", body);
    server.serve("/cut", {.body = body, .fault = Fault::CutHalfway});

    EXPECT_EQ(fetch("/whole"), "complete");
    // With a file to save to, the loader keeps no copy in memory, and the count of received bytes
    // has to be asked for separately.
    EXPECT_TRUE(loader.data().isEmpty());
    EXPECT_EQ(loader.received(), body.size());
    EXPECT_TRUE(*files::read(file) == body);

    EXPECT_THAT(fetch("/cut").toStdString(), StartsWith("2032 "));
    // The complete file from the load before is gone as well, as both went to the same path.
    EXPECT_FALSE(QFile::exists(file));
    {
        // The limit lies below the 300,000 bytes of the body, so the same answer that was saved a
        // moment ago now fails on the way to the disk.
        const FullDisk full(100'000);
        EXPECT_THAT(fetch("/whole").toStdString(), StartsWith("2038 File error: cannot write"));
    }
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(RyURLLoaderTest, aCutBodyAndAnErrorStatusEndInStreamErrorsThatAreNotRetried)
{
    RyURLLoader::retries = 3;
    server.serve("/cut", {.body = QByteArray(1000, 'x'), .fault = Fault::CutHalfway});
    load(server.url("/cut"));
    EXPECT_THAT(outcome.next().toStdString(), StartsWith("2032 "));
    EXPECT_TRUE(loader.data().isEmpty());

    load(server.url("/missing"));
    // An error status is reported twice, first with the status itself and then as a stream error.
    EXPECT_EQ(outcome.next(), "404 http error: 404");
    EXPECT_THAT(outcome.next().toStdString(), StartsWith("2032 "));
    // One request for each path, although three attempts were allowed.
    EXPECT_EQ(server.takeTargets(), QStringList({"/cut", "/missing"}));

    // Without a length the end of the connection is the end of the answer; only whoever knows the size can tell.
    server.serve("/unsized", {.body = QByteArray(1000, 'x'), .fault = Fault::CutWithoutLength});
    load(server.url("/unsized"));
    EXPECT_EQ(outcome.next(), "complete");
    // Half of the body passes for a complete answer here.
    EXPECT_EQ(loader.data().size(), 500);
}

TEST_F(RyURLLoaderTest, aNewLoadAbandonsTheOneUnderWay)
{
    server.serve("/first", {.body = "first", .fault = Fault::Stall});
    server.serve("/second", {.status = 302, .location = "/moved"});
    server.serve("/moved", "second");
    load(server.url("/first"));
    ASSERT_TRUE(serverHasSeen(1));
    // This load is replaced too, and its failure must not turn up among the outcomes.
    load("storage:/missing");
    load(server.url("/second"));
    // The stalled answer is let go after the last load has begun, when its bytes could still get
    // mixed into the new data.
    server.release();

    EXPECT_EQ(outcome.next(), "complete");
    EXPECT_EQ(loader.data(), "second");
    // An idle timer left over from an abandoned load would go off here.
    clock.advance(60s);
    EXPECT_FALSE(outcome.pending());
}

TEST_F(RyURLLoaderTest, onlyAVerifiedServerIsSpokenToAndCannotRedirectToAnUnsafePlace)
{
    LoopbackServer trusted(Tls::Trusted);
    LoopbackServer untrusted(Tls::Untrusted);
    // The file exists, so the error for the redirect to it cannot come from a missing file.
    ASSERT_TRUE(files::replace(storage::path("private"), "private"));
    trusted.serve("/", "hello");
    trusted.serve("/plain", {.status = 302, .location = server.url("/")});
    trusted.serve("/file", {.status = 302, .location = "file://" + storage::path("private")});
    // Leads back to itself, so the load ends only because the loader gives up following.
    trusted.serve("/loop", {.status = 302, .location = trusted.url("/loop")});

    const std::pair<QString, const char*> cases[]{
        {trusted.url("/"), "complete"},  {untrusted.url("/"), "2048 "},   {trusted.url("/plain"), "2049 "},
        {trusted.url("/file"), "2032 "}, {trusted.url("/loop"), "2033 "},
    };
    for (const auto& [url, expected] : cases) {
        load(url);
        EXPECT_THAT(outcome.next().toStdString(), StartsWith(expected)) << url.toStdString();
    }
    // The connection is refused before a request is sent, so the server learns neither path nor
    // headers.
    EXPECT_TRUE(untrusted.requests().isEmpty());
    // The redirect to this server fails before the loader turns to it.
    EXPECT_TRUE(server.requests().isEmpty());
}

} // namespace
} // namespace ry::test
