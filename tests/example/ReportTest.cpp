/*
 * Posts reports to a live server on a free local port and checks that a bad photo name leaves no
 * trace, not even the process file that came with it.
 */
#include "server/Endpoints.h"
#include "support/Testing.h"

#include <QDirIterator>
#include <QTemporaryDir>

#include <thread>

namespace ry::test {
namespace {

TEST(ExampleServer, keepsAReportWholeOrNotAtAll)
{
    const QTemporaryDir folder;
    httplib::Server server;
    inspection::addReportEndpoints(server, folder.filePath("inbox"));
    httplib::Client client("127.0.0.1", server.bind_to_any_port("127.0.0.1"));
    // The thread joins when it is destroyed, which waits for server.stop(). An ASSERT before that
    // call would return early and hang.
    std::jthread serving([&server] { server.listen_after_bind(); });

    const auto isAccepted = [&client](const std::string& photoName) {
        const auto answer = client.Post(
            "/api/reports", httplib::MultipartFormDataItems{{"process", "<data/>", "process.xml", "application/xml"},
                                                            {"photo", "pixels", photoName, "image/jpeg"}});
        return answer && answer->body.find("receipt") != std::string::npos;
    };
    // From inbox/1, the first name would land in the outer folder, which the search below covers
    // too. The last would clash with the report's own process.xml.
    for (const char* name : {"../../escaped.jpg", "..", "", "process.xml"})
        EXPECT_FALSE(isAccepted(name)) << name;
    EXPECT_TRUE(isAccepted("damage_0.jpg"));
    server.stop();

    QStringList kept;
    for (QDirIterator each(folder.path(), QDir::Files, QDirIterator::Subdirectories); each.hasNext();)
        kept << QDir(folder.path()).relativeFilePath(each.next());
    // The number 1 shows that the refused reports used up none.
    EXPECT_THAT(kept, testing::UnorderedElementsAre("inbox/1/process.xml", "inbox/1/damage_0.jpg"));
}

} // namespace
} // namespace ry::test
