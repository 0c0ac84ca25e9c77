#include "ryModules/ResourceManager/FileCleaner.h"

#include "ryCommonLibrary/tools/server/RequestLog.h"
#include "ryPlatform/Trace.h"
#include "ryPlatform/clock/Clock.h"
#include "ryPlatform/files/Files.h"
#include "ryPlatform/files/Storage.h"

#include <QDir>

#include <filesystem>

#include <sys/stat.h>

namespace ry {
namespace {

using std::chrono::milliseconds;

/// A download writes its file beside the destination, under this suffix, and leaves it only when it is cut off.
constexpr QLatin1String stageSuffix(".tmp");
/// What the user has made. No download goes there, and a module may name its own files as it likes.
const QStringList usersFolders{QStringLiteral("localProcesses"), QStringLiteral("camera")};

QFileInfoList entriesOf(const QString& folder)
{
    return QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

void remove(const QFileInfo& entry)
{
    std::error_code error;
    std::filesystem::remove_all(entry.filesystemFilePath(), error);
    if (error)
        trace(QStringLiteral("Cannot delete %1: %2").arg(entry.filePath(), QString::fromStdString(error.message())));
}

/// For a link this is its own age; Qt only tells that of the target.
milliseconds ageOf(const QFileInfo& entry)
{
    const milliseconds now(Clock::instance().currentDateTime().toMSecsSinceEpoch());
    if (!entry.isSymLink())
        return now - milliseconds(entry.lastModified().toMSecsSinceEpoch());
    struct stat link {};
    if (lstat(entry.filesystemFilePath().c_str(), &link) != 0)
        return {};
    return now - std::chrono::seconds(link.st_mtime);
}

void removeOldEntries(const QFileInfo& folder, const QString& namePrefix, milliseconds keepPeriod)
{
    if (folder.isSymLink())
        return;
    for (const QFileInfo& entry : entriesOf(folder.filePath())) {
        if (entry.fileName().startsWith(namePrefix) && ageOf(entry) > keepPeriod)
            remove(entry);
    }
}

/// Those of downloads, and those that a replacement of any file leaves when it is cut off, the inspections' too.
void removeStageFiles(const QString& folder, bool isUsers = false)
{
    for (const QFileInfo& entry : entriesOf(folder)) {
        if (entry.isSymLink())
            continue;
        if (entry.isDir())
            removeStageFiles(entry.filePath(),
                             isUsers || (folder == storage::directory() && usersFolders.contains(entry.fileName())));
        else if (entry.isFile()
                 && (files::isStageName(entry.fileName()) || (!isUsers && entry.fileName().endsWith(stageSuffix))))
            remove(entry);
    }
}

} // namespace

void FileCleaner::timeClean(int daysToKeep)
{
    remove(QFileInfo(RequestLog::path()));
    removeStageFiles(storage::directory());

    const QFileInfo processes(storage::path("localProcesses"));
    if (!processes.isDir())
        return;
    const std::chrono::days keepPeriod(daysToKeep);
    removeOldEntries(processes, "x", keepPeriod);
    removeOldEntries(QFileInfo(storage::path("camera")), "", keepPeriod);
}

Status FileCleaner::fullCelan()
{
    for (const QFileInfo& entry : entriesOf(storage::directory()))
        remove(entry);
    if (const QFileInfoList remains = entriesOf(storage::directory()); !remains.isEmpty())
        return Failure{remains.first().filePath()};
    return {};
}

} // namespace ry
