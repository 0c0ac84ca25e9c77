/*
 * Downloads from a loopback server into the test's storage and compares the files with what was
 * served. Each test sets the answer for "/", calls load and takes the outcomes in the order they
 * came. A failure is followed by a "complete" of its own, so both have to be taken before the next
 * load, or its outcome would be mistaken for the old one.
 */
#include "ryCommonLibrary/tools/server/FileDownloader.h"

#include "ryCore/dataManager/DataController.h"
#include "ryPlatform/files/Files.h"
#include "ryPlatform/files/Storage.h"
#include "support/Archives.h"
#include "support/LoopbackServer.h"
#include "support/Outcome.h"

namespace ry::test {
namespace {

TEST(FileDownloader, storesTheBytesAsTheyCameAndKeepsTheOldFileAfterAFailure)
{
    LoopbackServer server;
    DataController data;
    FileDownloader downloader(server.url("/"), "storage:/forms/report", &data);
    Outcome outcome(downloader);

    // Parsing and rewriting would change the spaces and the 1.50 of the first, and the second is
    // no JSON at all.
    for (const QByteArray content : {"{ \"spaced\" : 1.50 }", "{\\rtf1 no JSON}"}) {
        server.serve("/", content);
        downloader.load();
        EXPECT_EQ(outcome.next(), "complete");
        EXPECT_EQ(*files::read(storage::path("forms/report")), content);
    }

    // A JSON answer that denies success counts as a failure, and its message becomes the error's
    // text.
    server.serve("/", R"({"success": false, "data": {"localizedMessage": "gone"}})");
    downloader.load();
    EXPECT_EQ(outcome.next(), "998 gone");
    EXPECT_EQ(outcome.next(), "complete");
    EXPECT_EQ(*files::read(storage::path("forms/report")), "{\\rtf1 no JSON}");
}

TEST(FileDownloader, unpacksIntoStorageAndReportsACorruptArchive)
{
    LoopbackServer server;
    DataController data;
    FileDownloader downloader(server.url("/"), "storage:/unused", &data);
    downloader.setExtract(true);
    Outcome outcome(downloader);

    server.serve("/", zipOf({{"help/index.html", "help"}}));
    downloader.load();
    EXPECT_EQ(outcome.next(), "complete");
    EXPECT_EQ(*files::read(storage::path("help/index.html")), "help");
    // Entries go by their own names from the root of the storage, so the downloader's target is
    // not written.
    EXPECT_FALSE(files::read(storage::path("unused")));

    server.serve("/", "no archive");
    downloader.load();
    EXPECT_NE(outcome.next(), "complete");
    EXPECT_EQ(outcome.next(), "complete");
}

TEST(FileDownloader, unpacksNothingOntoTheShellsFilesNorBeyondItsBound)
{
    LoopbackServer server;
    DataController data;
    FileDownloader downloader(server.url("/"), "storage:/unused", &data);
    downloader.setExtract(true);
    Outcome outcome(downloader);
    ASSERT_TRUE(files::replace(storage::path("localProcesses/p/process.xml"), "answers"));

    const QByteArray page(1000, 'p');
    // The entry for the existing file is passed over without a failure, and its neighbour is still
    // unpacked.
    server.serve("/", zipOf({{"localProcesses/p/process.xml", "theirs"}, {"help/index.html", "help"}}));
    downloader.load();
    EXPECT_EQ(outcome.next(), "complete");
    // Each entry claims 805306368 bytes, which is under the bound, but together they claim
    // 1610612736. The sum is what counts, and it is checked before the first entry is written.
    server.serve("/", claimingSize(zipOf({{"help/a", page}, {"help/b", page}}), page.size(), 0x30000000));
    downloader.load();
    EXPECT_THAT(outcome.next().toStdString(), testing::EndsWith("would unpack to more than 1073741824 bytes"));
    EXPECT_EQ(outcome.next(), "complete");

    EXPECT_EQ(*files::read(storage::path("localProcesses/p/process.xml")), "answers");
    EXPECT_EQ(*files::read(storage::path("help/index.html")), "help");
    EXPECT_FALSE(QFile::exists(storage::path("help/a")));
}

} // namespace
} // namespace ry::test
