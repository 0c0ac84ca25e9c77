#include "ryCommonLibrary/tools/MediaPromiseImage.h"

#include "ryCommonLibrary/tools/workers/RyWorker.h"
#include "ryCommonLibrary/tools/workers/Workers.h"
#include "ryPlatform/clock/Clock.h"
#include "ryPlatform/device/MediaItem.h"
#include "ryPlatform/events/Outcome.h"
#include "ryPlatform/files/Storage.h"

#include <QFile>
#include <QSet>

namespace ry {

/// Claims the first free name from the present millisecond on. The claim bridges the time until the file is written.
class MediaPromiseImage::CameraFile {
public:
    CameraFile()
    {
        qint64 number = Clock::instance().currentDateTime().toMSecsSinceEpoch();
        do {
            _path = storage::path(QStringLiteral("%1/%2.jpg").arg(cameraFolder).arg(number++));
        } while (claimed.contains(_path) || QFile::exists(_path));
        claimed.insert(_path);
    }
    ~CameraFile() { claimed.remove(_path); }
    Q_DISABLE_COPY_MOVE(CameraFile)

    const QString& path() const { return _path; }

private:
    static inline QSet<QString> claimed;

    QString _path;
};

MediaPromiseImage::MediaPromiseImage(QString imageSize, std::shared_ptr<MediaItem> mediaPromise)
    : _imageSize(std::move(imageSize))
    , _file(mediaPromise ? mediaPromise->file() : QString())
{
    if (!mediaPromise || !_file.isEmpty())
        return;
    _item = std::move(mediaPromise);
    listenForOutcome(*_item, this, &MediaPromiseImage::itemRead);
    _item->open();
}

MediaPromiseImage::~MediaPromiseImage() = default;

void MediaPromiseImage::itemRead(const Status& outcome)
{
    const std::shared_ptr<MediaItem> item = std::move(_item);
    item->removeEventListeners(this);
    if (outcome)
        return convertStart(item->readAll(), false);
    _isUnreadable = true;
    dispatchEvent(ErrorEvent("Cannot read the picture: " + outcome.error()));
}

void MediaPromiseImage::convertStart(const QByteArray& imageByteArray, bool rawBytes)
{
    if (_worker || !_file.isEmpty())
        return;
    _target = std::make_unique<CameraFile>();
    _worker = std::make_unique<RyWorker>(Workers::imageConverter, true);
    listenForOutcome(*_worker, this, &MediaPromiseImage::converted);
    _worker->start({imageByteArray, _imageSize, rawBytes, _target->path()});
}

void MediaPromiseImage::converted(const Status& outcome)
{
    if (outcome)
        _file = _target->path();
    _worker.reset();
    _target.reset();
    dispatchOutcome(*this, outcome);
}

} // namespace ry
