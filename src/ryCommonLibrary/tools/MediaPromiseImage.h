#pragma once

#include "ryPlatform/Result.h"
#include "ryPlatform/events/EventDispatcher.h"

namespace ry {

class MediaItem;
class RyWorker;

/// A picture that the user has taken or chosen, on its way to being a file. Bytes become a JPEG file of a set size in
/// the folder `camera` of the storage directory, named by the time in milliseconds.
///
/// Look at `file` first, and wait for `complete` or `ErrorEvent::ERROR` only while it is empty.
class MediaPromiseImage : public virtual EventDispatcher {
public:
    static constexpr QLatin1String cameraFolder{"camera"};

    /// `imageSize` is a text such as "640x480". An item that is at hand as a file is used where it is and as it is.
    /// Without an item, the caller goes on with `convertStart` or `setFile`.
    explicit MediaPromiseImage(QString imageSize, std::shared_ptr<MediaItem> mediaPromise = {});
    ~MediaPromiseImage() override;

    /// The picture's native path; empty until it is ready.
    const QString& file() const { return _file; }
    void setFile(const QString& nativePath) { _file = nativePath; }

    /// Converts raw pixels, or else an encoded picture. It does nothing once there is a file or a conversion under way.
    void convertStart(const QByteArray& imageByteArray, bool rawBytes = true);

    /// After an error: whether the item could not even be read, so that nothing was there to convert.
    bool isUnreadable() const { return _isUnreadable; }

private:
    class CameraFile;

    void itemRead(const Status& outcome);
    void converted(const Status& outcome);

    QString _imageSize;
    QString _file;
    std::shared_ptr<MediaItem> _item;
    std::unique_ptr<CameraFile> _target;
    std::unique_ptr<RyWorker> _worker;
    bool _isUnreadable = false;
};

} // namespace ry
