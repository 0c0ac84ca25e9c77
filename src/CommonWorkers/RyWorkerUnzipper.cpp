/*
 * Unpacks a zip archive into a folder from arguments read by position: a missing or empty folder
 * name is refused before the archive is opened, and a failure to open it is handed on as the job's
 * own.
 */
#include "CommonWorkers/RyWorkerUnzipper.h"

#include "ryPlatform/zip/ZipArchive.h"

namespace ry {
namespace {

enum Argument { ArchivePath, FolderPath, LeftAlone };

} // namespace

Status RyWorkerUnzipper::unzip(const QVariantList& arguments, const std::stop_token& stop)
{
    const QString folder = arguments.value(FolderPath).toString();
    if (folder.isEmpty())
        return Failure{QStringLiteral("No folder to unpack into is named")};

    const Result<ZipArchive> archive = ZipArchive::open(arguments.value(ArchivePath).toString());
    // A list that ends before this argument gives no names here, so it may be omitted.
    const ProtectedNames leftAlone(arguments.value(LeftAlone).toStringList());
    return archive ? archive->extractTo(folder, leftAlone, stop) : archive.failure();
}

Status RyWorkerUnzipper::perform(const QVariantList& arguments, const std::stop_token& stop)
{
    return unzip(arguments, stop);
}

} // namespace ry
