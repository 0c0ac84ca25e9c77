/*
 * Fills storage with files, moves the frozen clock forward and checks what FileCleaner deletes and
 * what it leaves. `cleanHoursLater` sets the clock and cleans, `entries` lists what remains in a
 * folder.
 */
#include "ryModules/ResourceManager/FileCleaner.h"

#include "ryPlatform/clock/Clock.h"
#include "startup/ResourceSite.h"
#include "support/Testing.h"

#include <QDir>
#include <QTemporaryDir>

namespace ry::test {
namespace {

QStringList entries(const QString& folder)
{
    return QDir(storage::path(folder)).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

void cleanHoursLater(int hours, int daysToKeep)
{
    // Counts from the system's time and not from the frozen clock, so calls do not add up: 47 and
    // then 49 mean 49 hours from now.
    Clock::instance().freeze(QDateTime::currentDateTime().addSecs(hours * 3600LL));
    FileCleaner::timeClean(daysToKeep);
}

TEST(FileCleaner, deletesMarkedProcessesAndPicturesAfterWholeDays)
{
    store("camera/1.jpg", "picture");
    cleanHoursLater(1000, 2);
    EXPECT_EQ(entries("camera"), QStringList{"1.jpg"}) << "There is no folder of processes yet.";

    for (const char* name : {"log.txt", "localProcesses/x1/data.xml", "localProcesses/2x/data.xml"})
        store(name, "content");
    cleanHoursLater(47, 2);
    // Two days are 48 hours, so the 47 above were too few. The largest int must not overflow into
    // a short period when it is converted. The log is gone from the list even so.
    cleanHoursLater(49, std::numeric_limits<int>::max());
    EXPECT_EQ(entries("") + entries("localProcesses") + entries("camera"),
              QStringList({"camera", "localProcesses", "2x", "x1", "1.jpg"}));

    // Now the 48 hours are over. The process whose name begins with x goes and 2x stays.
    cleanHoursLater(49, 2);
    EXPECT_EQ(entries("localProcesses") + entries("camera"), QStringList{"2x"});
}

TEST(FileCleaner, deletesTheStageFilesOfCutDownloadsButNoFileOfTheUsers)
{
    // Near misses: .tmp files among processes and pictures, .tmp in the middle of a name, and
    // .stage files without six letters and digits in front, as in a1B2c3.
    const QStringList kept{
        "modules/Qelvo_Module_Form.qpkg", "localProcesses/7/photo.tmp",   "camera/1.tmp",
        "archives/catalogue.tmp.zip",     "localProcesses/7/notes.stage", "archives/list.json.a1-b2.stage"};
    // Those of replacements are left by any file, an archive's entry or a process file, when its writer is killed.
    const QStringList stages{"appStructure.xml.tmp", "modules/Qelvo_Module_Form.qpkg.tmp",
                             "archives/catalogue/deep/list.json.tmp", "archives/catalogue/deep/list.json.a1B2c3.stage",
                             "localProcesses/7/process.xml.Zx9y8W.stage"};
    for (const QString& name : kept + stages)
        store(name, "content");
    // No time passes, so the stage files go at once, whatever the period of 14 days says.
    cleanHoursLater(0, 14);
    for (const QString& name : kept)
        EXPECT_TRUE(QFile::exists(storage::path(name))) << name.toStdString();
    for (const QString& name : stages)
        EXPECT_FALSE(QFile::exists(storage::path(name))) << name.toStdString();
    EXPECT_EQ(entries("") + entries("modules") + entries("archives/catalogue/deep"),
              QStringList({"archives", "camera", "localProcesses", "modules", "Qelvo_Module_Form.qpkg"}));
}

TEST(FileCleaner, neverFollowsALink)
{
    const QTemporaryDir outside;
    ASSERT_TRUE(files::replace(outside.filePath("precious"), "content"));
    store("localProcesses/x1/data.xml", "content");
    store(".hidden", "content");
    // A link stands in for the camera folder, inside a marked process and as a marked process.
    for (const char* link : {"camera", "localProcesses/x1/link", "localProcesses/xLink"})
        ASSERT_TRUE(QFile::link(outside.path(), storage::path(link)));

    cleanHoursLater(1, 0);
    EXPECT_EQ(entries("localProcesses"), QStringList());
    // The full clean also removes the hidden file and the camera link, but not what the link
    // points to.
    EXPECT_TRUE(FileCleaner::fullCelan());
    EXPECT_EQ(entries(""), QStringList());
    EXPECT_TRUE(QFile::exists(outside.filePath("precious")));
}

} // namespace
} // namespace ry::test
