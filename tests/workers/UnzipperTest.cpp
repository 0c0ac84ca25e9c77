#include "ryCommonLibrary/tools/workers/Workers.h"
#include "ryPlatform/files/Files.h"
#include "ryPlatform/files/Storage.h"
#include "support/Archives.h"
#include "workers/BothForms.h"

#include <QDirIterator>
#include <QTemporaryDir>

namespace ry::test {
namespace {

class Unzipper : public BothForms {
protected:
    QString unzip(const QByteArray& bytes)
    {
        const QTemporaryDir downloads;
        const QString archive = downloads.filePath("a #1%20.tmp");
        EXPECT_TRUE(files::replace(archive, bytes));
        return runJob(Workers::unzipper, {archive, storage::path("to")});
    }

    /// Every file of the storage directory as "name=content".
    static QStringList stored()
    {
        QStringList found;
        for (QDirIterator file(storage::directory(), QDir::Files, QDirIterator::Subdirectories); file.hasNext();) {
            const QString path = file.next();
            found << QDir(storage::directory()).relativeFilePath(path) + '=' + *files::read(path);
        }
        found.sort();
        return found;
    }
};

TEST_P(Unzipper, MergesTheArchiveIntoTheFolder)
{
    ASSERT_TRUE(files::replace(storage::path("to/help/index"), "a longer old text"));
    ASSERT_TRUE(files::replace(storage::path("to/help/notes"), "mine"));

    EXPECT_EQ(unzip(zipOf({})), "complete");
    EXPECT_EQ(unzip(zipOf({{"help/"}, {"help/index", "new"}, {"a/b/Tür", "deep"}, {"x/empty/"}, {"nil"}})), "complete");
    EXPECT_EQ(stored(), (QStringList{"to/a/b/Tür=deep", "to/help/index=new", "to/help/notes=mine", "to/nil="}));
    EXPECT_TRUE(QFileInfo(storage::path("to/x/empty")).isDir());
}

TEST_P(Unzipper, SkipsWhatWouldLandOutside)
{
    ASSERT_TRUE(QDir().mkpath(storage::path("to")) && QDir().mkpath(storage::path("other")));
    ASSERT_TRUE(QFile::link(storage::path("other"), storage::path("to/link")));

    const QByteArray archive =
        zipOf({{"../up", "x"}, {storage::path("absolute"), "x"}, {"link/through", "x"}, {"../folder/"}, {"in", "ok"}});
    EXPECT_EQ(unzip(archive), "complete");
    EXPECT_EQ(stored(), QStringList{"to/in=ok"});
    EXPECT_FALSE(QFile::exists(storage::path("folder")));
}

TEST_P(Unzipper, AFailureIsReportedAndSparesTheOldFile)
{
    ASSERT_TRUE(files::replace(storage::path("to/second"), "old"));
    const QByteArray archive = zipOf({{"first", "one"}, {"second", "payload"}});

    for (const QByteArray& unreadable : {QByteArray(), QByteArray("<html>"), archive.chopped(10)})
        EXPECT_THAT(unzip(unreadable), Mentions("Cannot read"));
    EXPECT_THAT(unzip(QByteArray(archive).replace("payload", "pAyload")), Mentions("CRC"));
    EXPECT_THAT(unzip(zipOf({{"second/below a file", "x"}})), Mentions("Cannot write"));
    EXPECT_EQ(stored(), (QStringList{"to/first=one", "to/second=old"}));
}

INSTANTIATE_TEST_SUITE_P(, Unzipper, platforms);

} // namespace
} // namespace ry::test
