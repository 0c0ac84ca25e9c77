#include "CommonWorkers/RyWorkerUnzipper.h"

#include "ryPlatform/zip/ZipArchive.h"

namespace ry {
namespace {

enum Argument { ArchivePath, FolderPath };

} // namespace

Status RyWorkerUnzipper::unzip(const QVariantList& arguments, const std::stop_token& stop)
{
    const QString folder = arguments.value(FolderPath).toString();
    if (folder.isEmpty())
        return Failure{QStringLiteral("No folder to unpack into is named")};

    const Result<ZipArchive> archive = ZipArchive::open(arguments.value(ArchivePath).toString());
    return archive ? archive->extractTo(folder, stop) : archive.failure();
}

Status RyWorkerUnzipper::perform(const QVariantList& arguments, const std::stop_token& stop)
{
    return unzip(arguments, stop);
}

} // namespace ry
