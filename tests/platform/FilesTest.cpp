/*
 * Checks that files are replaced whole or not at all, that neither reading nor appending is
 * trapped by links, pipes or folders, and that names from outside stay within their folder.
 * Failures are provoked by a full disk, a writer that gives up, a stop request and things that
 * stand in the way. After a failed replacement the old content must be there, and the folder must
 * hold no leftover. The Storage tests then check where the storage lies and how its files turn
 * into URLs and back.
 */
#include "ryPlatform/files/Files.h"
#include "ryPlatform/files/Storage.h"
#include "support/FullDisk.h"
#include "support/Testing.h"

#include <QDir>
#include <QScopeGuard>

#include <sys/stat.h>

namespace ry::test {
namespace {

TEST(Files, AFailedReplacementLeavesTheOldFileAndNothingElse)
{
    // The folders in between do not exist yet; replace() makes them.
    const QString path = storage::path("new/folder/file");
    ASSERT_TRUE(files::replace(path, "old"));

    const Status abandoned = files::replace(path, [](QIODevice& file) -> Status {
        file.write("half");
        return Failure{"gave up"};
    });

    EXPECT_EQ(abandoned.error(), "gave up");
    for (const auto durability : {files::Durability::Disk, files::Durability::System}) {
        // The small write is buffered, and the large one is not.
        std::optional<test::FullDisk> full(8);
        // A hundred bytes fit the buffer, so the lack of room shows only when that is written out,
        // after the writer has succeeded.
        const Status small = files::replace(path, QByteArray(100, 'x'), durability);
        const Status large = files::replace(path, QByteArray(1'000'000, 'x'), durability);
        // The disk gets its room back before the checks, so that these do not run into it
        // themselves.
        full.reset();
        EXPECT_FALSE(small);
        EXPECT_FALSE(large);
    }
    EXPECT_EQ(*files::read(path), "old");
    // Hidden files are listed too, since a temporary file could be one.
    EXPECT_EQ(QFileInfo(path).dir().entryList(QDir::Files | QDir::Hidden), QStringList{"file"});
}

TEST(Files, AReplacementThatDoesNotWaitForTheDiskReplacesAllTheSame)
{
    const QString path = storage::path("file");
    ASSERT_TRUE(files::replace(path, "old"));
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));

    ASSERT_TRUE(files::replace(path, QByteArray(1'000'000, 'x'), files::Durability::System));
    EXPECT_EQ(*files::read(path), QByteArray(1'000'000, 'x'));
    // The group's right to read was set on the old file. The new one must take it over, and must
    // not add a right for others.
    EXPECT_EQ(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther), QFile::ReadGroup);
    EXPECT_EQ(QFileInfo(path).dir().entryList(QDir::Files | QDir::Hidden), QStringList{"file"});
}

TEST(Files, AReplacementReplacesALinkAndNeverWritesWhereItLeads)
{
    const QString outside = QDir::cleanPath(storage::directory() + "/../outside");
    // The file lies beside the storage folder and not in it, so the test removes it itself,
    // however it ends.
    const auto cleanUp = qScopeGuard([&] { QFile::remove(outside); });
    ASSERT_TRUE(QDir().mkpath(storage::directory()));
    for (const auto durability : {files::Durability::Disk, files::Durability::System}) {
        const QString path = storage::path("linked.xml");
        ASSERT_TRUE(files::replace(outside, "theirs"));
        // The round before has left a regular file here, which has to go before a link can take
        // its place.
        QFile::remove(path);
        ASSERT_TRUE(QFile::link(outside, path));

        ASSERT_TRUE(files::replace(path, "ours", durability));
        EXPECT_EQ(*files::read(outside), "theirs");
        EXPECT_FALSE(QFileInfo(path).isSymLink());
        EXPECT_EQ(*files::read(path), "ours");
    }
}

TEST(Files, AnAppendNeverGoesThroughALinkNorWaitsOnAPipe)
{
    const QString outside = QDir::cleanPath(storage::directory() + "/../outside");
    const auto cleanUp = qScopeGuard([&] { QFile::remove(outside); });
    const QString path = storage::path("log.txt");
    ASSERT_TRUE(QDir().mkpath(storage::directory()));
    ASSERT_TRUE(files::replace(outside, "theirs"));
    const std::function<bool()> inTheWay[]{
        [&] { return QFile::link(outside, path); },
        [&] { return mkfifo(QFile::encodeName(path).constData(), 0600) == 0; },
        [&] { return QFile::link(storage::path("nowhere"), path); },
    };
    for (const auto& place : inTheWay) {
        QFile::remove(path);
        ASSERT_TRUE(place());
        ASSERT_TRUE(files::append(path, "one "));
        // The second append must continue the file that the first one put in the place of the link
        // or pipe, and not replace it again.
        ASSERT_TRUE(files::append(path, "two"));
        EXPECT_EQ(*files::read(path), "one two");
        EXPECT_EQ(*files::read(outside), "theirs");
    }
    // A folder, unlike a link or a pipe, is not cleared away: the append fails and names the
    // reason.
    QFile::remove(path);
    ASSERT_TRUE(QDir().mkpath(path));
    EXPECT_EQ(files::append(path, "one").failure().remedy, "REASON_FOLDER_IN_THE_WAY");
}

TEST(Files, AReplacementThatIsStoppedWhileItWritesReplacesNothing)
{
    const QString path = storage::path("catalogue/parts.json");
    ASSERT_TRUE(files::replace(path, "old"));
    std::stop_source stop;
    EXPECT_FALSE(files::replace(
        path,
        [&stop](QIODevice& file) -> Status {
            file.write("new");
            // The writer itself reports success. What keeps the old file is that the stop request
            // is looked at after the writing and before the replacement.
            stop.request_stop();
            return {};
        },
        files::Durability::Disk, stop.get_token()));
    EXPECT_EQ(*files::read(path), "old");
    EXPECT_EQ(QDir(storage::path("catalogue")).entryList(QDir::Files), QStringList{"parts.json"});
}

TEST(Files, WhatIsNoRegularFileIsNotRead)
{
    const QString pipe = storage::path("process.xml");
    ASSERT_TRUE(QDir().mkpath(storage::directory()));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(pipe, storage::path("link.xml")));

    // The pipe has no writer, so opening it to read would block, and /dev/zero never ends. The
    // link shows that it is the target's kind that counts.
    for (const QString& path : {pipe, storage::path("link.xml"), QString("/dev/zero"), storage::directory()})
        EXPECT_TRUE(files::read(path).error().endsWith("It is no regular file")) << path.toStdString();
}

TEST(Files, AFailedWriteSaysWhyInWordsForTheUser)
{
    // Makes a folder with the name of the file that is to be written.
    ASSERT_TRUE(QDir().mkpath(storage::path("appStructure.xml")));
    EXPECT_EQ(files::replace(storage::path("appStructure.xml"), "<app/>").failure().remedy, "REASON_FOLDER_IN_THE_WAY");

    const test::FullDisk full(8);
    const Status failed = files::replace(storage::path("process.xml"), QByteArray(100, 'x'));
    EXPECT_EQ(failed.failure().remedy, "REASON_STORAGE_FULL");
    // The system's own message names the path once, and the reason.
    EXPECT_EQ(failed.error().count(storage::path("process.xml")), 1);
}

TEST(Files, ANameFromOutsideCannotLeaveItsFolder)
{
    const QString folder = storage::path("modules");
    ASSERT_TRUE(QDir().mkpath(folder));
    // This link leads up to the parent folder, so "up/x" has no ".." in it and would still end
    // outside.
    ASSERT_TRUE(QFile::link(storage::directory(), folder + "/up"));
    ASSERT_TRUE(QFile::link(storage::path("nowhere"), folder + "/dangling"));

    // "../modules2/x" is for a check that compares beginnings only: ".../modules2" starts with
    // ".../modules" too. The last name has a null character inside, at which system calls would
    // cut it off.
    for (const QString& name : QStringList{"", ".", "..", "../x", "a/../../x", "../modules2/x", "/etc/passwd", "up/x",
                                           "dangling", "dangling/x", QString("a") + QChar() + "b"})
        EXPECT_FALSE(files::resolveInside(folder, name)) << name.toStdString();
    // "a/.." cancels out though there is no folder a, and "..c" is an ordinary name in spite of
    // its dots.
    EXPECT_EQ(*files::resolveInside(folder, "a/../b/..c"), folder + "/b/..c");
}

TEST(Storage, ARelativeDataHomeIsIgnoredAsTheBaseDirectoryRulesSay)
{
    const QByteArray given = qgetenv("XDG_DATA_HOME");
    const auto restore = qScopeGuard([&] { qputenv("XDG_DATA_HOME", given); });
    qputenv("XDG_DATA_HOME", "relative/data");
    EXPECT_EQ(storage::directory(), QDir::homePath() + "/.local/share/Qelvo");
}

TEST(Storage, UrlsLeadBackToTheirFiles)
{
    EXPECT_EQ(storage::urlOf(storage::path("camera/1.jpg")), "storage:/camera/1.jpg");
    // These characters have a meaning of their own in URLs. If "%41" were not escaped on the way
    // out, it would come back as "A".
    for (const QString& path : {storage::path("a $1 #2 %41+ü?.jpg"), QString("/elsewhere/a $1 #2 %41+ü?.jpg")})
        EXPECT_EQ(*storage::resolve(storage::urlOf(path)), path);

    EXPECT_EQ(*storage::resolve("storage:/100% #1.jpg"), storage::path("100% #1.jpg"));
    // "%2e%2e" turns into ".." when it is decoded, so the check for leaving the folder has to come
    // after that.
    for (const char* location : {"", "relative", "https://host/file", "storage:/../x", "storage:/%2e%2e/x"})
        EXPECT_FALSE(storage::resolve(location)) << location;
}

} // namespace
} // namespace ry::test
