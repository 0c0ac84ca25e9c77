#pragma once

#include <QImage>

#include <functional>
#include <memory>

class QVideoSink;

namespace ry {

/// The live picture of the device's default camera. Without a camera no frame ever comes.
///
/// It is implemented in a plug-in beside the library, because loading Qt Multimedia would slow down every launch.
class CameraFeed {
public:
    struct Mode {
        QSize size;
        int framesPerSecond;
        bool operator==(const Mode&) const = default;
    };

    /// Loads the plug-in at the first call. Null, with a trace, when that fails.
    static std::unique_ptr<CameraFeed> create();

    /// The capture mode that the default camera is asked for when a feed starts. Like a setting of the camera itself
    /// it holds for every feed until it is set again.
    static Mode defaultMode();
    static void setDefaultMode(const Mode& mode);

    virtual ~CameraFeed() = default;

    /// Takes the camera, in the mode that comes nearest to the size and rate. The function hears of each new frame.
    virtual void start(QSize size, int framesPerSecond, std::function<void()> onFrame) = 0;
    /// Releases the camera and forgets the last frame.
    virtual void stop() = 0;

    /// The last frame; null when none has come since `start`.
    virtual QImage frame() const = 0;
    /// Where the frames arrive.
    virtual QVideoSink* videoSink() = 0;
};

/// The plug-in's entry. The caller owns the feed.
extern "C" Q_DECL_EXPORT CameraFeed* qelvoCreateCameraFeed();

} // namespace ry
