#include "ryCommonLibrary/tools/server/FileDownloader.h"

#include "ryCommonLibrary/tools/files/ArchiveRules.h"
#include "ryPlatform/events/ProgressEvent.h"
#include "ryPlatform/files/Files.h"
#include "ryPlatform/files/Storage.h"
#include "ryPlatform/zip/ZipArchive.h"

namespace ry {

FileDownloader::FileDownloader(const QString& onlinePath, QString localPath, IDataController* dataController,
                               IUIController* /*uiController*/)
    : _request(onlinePath, dataController)
    , _localPath(std::move(localPath))
{
    _request.setExpectsFile(true);
    _request.addEventListener(ProgressEvent::PROGRESS, this, [this](ProgressEvent event) { dispatchEvent(event); });
    _request.addEventListener(Event::COMPLETE, this, &FileDownloader::onLoaded);
    _request.addEventListener(ErrorEvent::ERROR, this, &FileDownloader::onFailed);
}

void FileDownloader::onLoaded()
{
    if (const Status stored = store(_request.data().bytes()))
        dispatchEvent(Event::COMPLETE);
    else
        onFailed(ErrorEvent(stored.error()));
}

void FileDownloader::onFailed(ErrorEvent error)
{
    if (dispatchEvent(error))
        dispatchEvent(Event::COMPLETE);
}

Status FileDownloader::store(const QByteArray& bytes) const
{
    if (_extract) {
        const Result<ZipArchive> archive = ZipArchive::fromBytes(bytes);
        return archive ? archive->extractTo(storage::directory(), archiveRules::inStorage()) : archive.failure();
    }
    const Result<QString> path = storage::resolve(_localPath);
    return path ? files::replace(*path, bytes) : path.failure();
}

} // namespace ry
