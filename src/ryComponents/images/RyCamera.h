#pragma once

#include "ryToolkit/display/UIComponent.h"

class QVideoSink;

namespace ry {

class CameraFeed;

/// Shows the live picture of the default camera, as large as fits, at its own top left corner.
///
/// It holds the camera only while it has a capture size and is on screen. Without a camera the picture stays black.
class RyCamera : public UIComponent {
public:
    RyCamera();
    ~RyCamera() override;

    /// Sets the capture size, not the component's: use `setWidth` and `setHeight` for that. A frame of another size is
    /// scaled to cover it. The default camera is asked for that size at 24 frames per second.
    void setSize(int width = 640, int height = 480);
    int videoWidth() const { return _videoSize.width(); }
    int videoHeight() const { return _videoSize.height(); }

    /// The present frame at the capture size, as `rawPixelsOf` gives it. Empty while there is no frame.
    QByteArray snapShot() const;

    /// Holds the picture at the capture size, and is scaled to fit.
    DisplayObject* container() const { return _container; }
    /// Where the frames arrive; null until capture has first started.
    QVideoSink* videoSink() const;

private:
    class VideoView;

    void updateCapture();
    void fit();
    /// The part of the present frame that has the proportions of the capture size.
    QImage visibleFrame() const;

    std::unique_ptr<CameraFeed> _feed;
    DisplayObject* _container;
    VideoView* _video = nullptr;
    QSize _videoSize{0, 0};
};

} // namespace ry
