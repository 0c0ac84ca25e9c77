#include "ryCommonLibrary/tools/files/ZipLoader.h"

#include "ryPlatform/events/CallLater.h"
#include "ryPlatform/events/Outcome.h"
#include "ryPlatform/files/Storage.h"

namespace ry {

ZipLoader::ZipLoader(QString localPath, QString filePath)
    : _localPath(std::move(localPath))
    , _filePath(std::move(filePath))
{
}

void ZipLoader::load()
{
    callLater(this, [this] {
        const Result<QString> nativePath = storage::resolve(_localPath);
        _archive = nativePath ? ZipArchive::open(*nativePath) : nativePath.failure();
        dispatchOutcome(*this, _archive ? Status() : _archive.failure());
    });
}

Result<QByteArray> ZipLoader::getFile(const QString& name) const
{
    return _archive ? _archive->read(name) : _archive.failure();
}

} // namespace ry
