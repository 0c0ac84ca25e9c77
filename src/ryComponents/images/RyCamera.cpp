/*
 * Captures camera frames while the component is on screen and shows the middle part that has the
 * capture proportions. Each new frame only invalidates the drawing of the video view, which
 * fetches the picture through `visibleFrame` when it draws. Resizing changes the container's
 * scale, not the capture.
 */
#include "ryComponents/images/RyCamera.h"

#include "ryPlatform/device/CameraFeed.h"
#include "ryPlatform/graphics/RawPixels.h"
#include "ryToolkit/display/Surface.h"
#include "ryToolkit/graphics/Rect.h"
#include "ryToolkit/qml/ImageItem.h"

namespace ry {
namespace {

constexpr int framesPerSecond = 24;

} // namespace

/// Converts a frame only when it is about to be drawn, and leaves the scaling to the renderer.
class RyCamera::VideoView : public DisplayObject {
public:
    explicit VideoView(const RyCamera& camera)
        : _camera(camera)
    {
    }

    using DisplayObject::invalidateDrawing;

protected:
    void draw(const Surface& surface) override
    {
        _item.setParentItem(&surface.item());
        _item.setSize(surface.size());
        _item.setImage(_camera.visibleFrame());
    }

private:
    const RyCamera& _camera;
    ImageItem _item;
};

RyCamera::RyCamera()
    : _container(add<DisplayObject>("container"))
{
    addEventListener(DisplayEvent::RESIZE, this, &RyCamera::fit);
    addEventListener(DisplayEvent::ON_SCREEN_CHANGE, this, &RyCamera::updateCapture);
}

// Defined here because the header only declares `CameraFeed`, and the `unique_ptr` needs the full
// type to delete it.
RyCamera::~RyCamera() = default;

void RyCamera::setSize(int width, int height)
{
    // Negative lengths become 0: (-5, 480) gives (0, 480), which counts as empty, so there is no
    // capture and the container is hidden.
    _videoSize = QSize(width, height).expandedTo({0, 0});
    CameraFeed::setDefaultMode({.size = _videoSize, .framesPerSecond = framesPerSecond});
    if (!_video) {
        _container->add<Rect>(With::fill(Fill{0x000000}));
        _video = _container->adopt(std::make_unique<VideoView>(*this));
    }
    _container->setSize(videoWidth(), videoHeight());
    for (DisplayObject* layer : _container->elements())
        layer->setSize(videoWidth(), videoHeight());
    updateCapture();
    fit();
}

QByteArray RyCamera::snapShot() const
{
    const QImage frame = visibleFrame();
    if (frame.isNull())
        return {};
    // The frame already has the proportions of the capture size, so ignoring them here distorts it
    // by no more than rounding.
    return rawPixelsOf(frame.scaled(_videoSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

QVideoSink* RyCamera::videoSink() const
{
    return _feed ? _feed->videoSink() : nullptr;
}

void RyCamera::updateCapture()
{
    const bool mustCapture = isOnScreen() && !_videoSize.isEmpty();
    if (mustCapture && !_feed)
        _feed = CameraFeed::create();
    // Past this point `_video` is set: a feed is made only for a capture size that is not empty,
    // and `setSize` creates the view before it calls this method. The feed is stopped but kept
    // when off screen, so `videoSink` still has one to return.
    if (!_feed)
        return;

    if (mustCapture)
        _feed->start(CameraFeed::defaultMode().size, CameraFeed::defaultMode().framesPerSecond,
                     [this] { _video->invalidateDrawing(); });
    else
        _feed->stop();
    _video->invalidateDrawing();
}

void RyCamera::fit()
{
    const bool hasArea = !_videoSize.isEmpty() && !size().isEmpty();
    _container->setVisible(hasArea);
    // The smaller ratio keeps the whole picture inside: 640 x 480 in a box of 320 x 480 gives
    // min(0.5, 1), and shows as 320 x 240.
    if (hasArea)
        _container->setScale(std::min(width() / videoWidth(), height() / videoHeight()));
}

QImage RyCamera::visibleFrame() const
{
    const QImage frame = _feed ? _feed->frame() : QImage();
    // The largest centred rectangle with the capture proportions. For a capture size of 640 x 480,
    // a frame of 1280 x 720 gives 960 x 720, which cuts 160 pixels off each side.
    QRect middle({}, _videoSize.scaled(frame.size(), Qt::KeepAspectRatio));
    middle.moveCenter(frame.rect().center());
    return frame.isNull() || middle == frame.rect() ? frame : frame.copy(middle);
}

} // namespace ry
