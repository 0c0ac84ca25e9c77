/*
 * Feeds frames of the system's default camera to a callback through Qt Multimedia. The capture
 * session sends the camera's pictures to one sink, which lives as long as the feed, while camera
 * and receiver are made anew by each `start` and dropped by `stop`.
 */
#include "ryPlatform/device/CameraFeed.h"

#include <QCamera>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>

#include <algorithm>

namespace ry {
namespace {

/// A mode that need not be enlarged comes first, then one that is fast enough, then the nearest in size.
QCameraFormat nearestMode(const QList<QCameraFormat>& modes, QSize size, int framesPerSecond)
{
    // Tuples compare from left to right, and false sorts before true. For 640x480 at 30 frames,
    // 1280x720 at 30 gives (false, false, 880) and beats 640x480 at 15 with (false, true, 0);
    // 320x240 gives (true, ...) and comes last.
    const auto shortfall = [&](const QCameraFormat& mode) {
        const QSize excess = mode.resolution() - size;
        return std::tuple(!excess.isValid(), mode.maxFrameRate() < float(framesPerSecond),
                          std::abs(excess.width()) + std::abs(excess.height()));
    };
    // `min` needs at least one element, so an empty list yields a default format.
    return modes.isEmpty() ? QCameraFormat() : std::ranges::min(modes, {}, shortfall);
}

class MultimediaCameraFeed : public CameraFeed {
public:
    MultimediaCameraFeed() { _capture.setVideoSink(&_sink); }
    ~MultimediaCameraFeed() override { MultimediaCameraFeed::stop(); }

    void start(QSize size, int framesPerSecond, std::function<void()> onFrame) override
    {
        stop();
        // Frames may come from another thread. Those that are still queued at `stop` go with the receiver.
        _receiver = std::make_unique<QObject>();
        QObject::connect(&_sink, &QVideoSink::videoFrameChanged, _receiver.get(),
                         [this, onFrame = std::move(onFrame)](const QVideoFrame& frame) {
                             // Stored before the callback runs, so that `frame` already returns
                             // the new picture there.
                             _frame = frame;
                             onFrame();
                         });

        const QCameraDevice device = QMediaDevices::defaultVideoInput();
        if (device.isNull())
            return;
        _camera = std::make_unique<QCamera>(device);
        _camera->setCameraFormat(nearestMode(device.videoFormats(), size, framesPerSecond));
        _capture.setCamera(_camera.get());
        _camera->start();
    }

    void stop() override
    {
        // The receiver goes first, so nothing that the sink emits while the camera stops reaches
        // the callback.
        _receiver.reset();
        _frame = {};
        if (!_camera)
            return;
        _camera->stop();
        _capture.setCamera(nullptr);
        _camera.reset();
    }

    QImage frame() const override { return _frame.toImage(); }
    QVideoSink* videoSink() override { return &_sink; }

private:
    // Declared before the session that uses it, and so destroyed after it.
    QVideoSink _sink;
    QMediaCaptureSession _capture;
    std::unique_ptr<QCamera> _camera;
    std::unique_ptr<QObject> _receiver;
    QVideoFrame _frame;
};

} // namespace

CameraFeed* qelvoCreateCameraFeed()
{
    return new MultimediaCameraFeed;
}

} // namespace ry
