/*
 * Loads a photo, shows it under a panel of shapes and renders both into one picture. `init` drops
 * the former photo and shapes and gives the image its new source; once that is decoded,
 * `setBitmapData` takes over the pixels and fills the panel. A null `_photo` means that nothing is
 * loaded yet, and `createEditedBitmap` then leaves a flag that makes `setBitmapData` run it later.
 * On screen the brightness is a mere filter, while a rendering writes it into the pixels of
 * `_edited`.
 */
#include "ryComponents/ryDrawingTool/RyDrawingTool.h"

#include "ryComponents/images/RyImage.h"
#include "ryPlatform/events/ErrorEvent.h"
#include "ryPlatform/graphics/RawPixels.h"
#include "ryToolkit/display/With.h"

#include <span>

namespace ry {
namespace {

/// Adds what a brightness level stands for to the red, green and blue of a picture in `QImage::Format_ARGB32`.
void brighten(QImage& picture, qreal level)
{
    constexpr qreal offsetPerLevel = 25;
    // Level 7 gives (7 - 5) * 25 = 50 and level 0 gives -125. The clamp keeps a level far out of
    // range from overflowing the rounding to int.
    const int offset = qRound(std::clamp((level - DrawData::neutralBrightness) * offsetPerLevel, -255.0, 255.0));
    if (offset == 0)
        return;

    // Without the clamp a channel of 230 shifted by 50 would be 280, of which `qRgba` keeps the
    // low byte, 24, so a bright spot would turn dark.
    const auto shifted = [offset](int channel) { return std::clamp(channel + offset, 0, 255); };
    for (int row = 0; row < picture.height(); ++row) {
        for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(picture.scanLine(row)), picture.width()))
            pixel = qRgba(shifted(qRed(pixel)), shifted(qGreen(pixel)), shifted(qBlue(pixel)), qAlpha(pixel));
    }
}

} // namespace

RyDrawingTool::RyDrawingTool()
    : _image(add<RyImage>("image", With::fullSize, With::minWidth(0), With::minHeight(0)))
    , _panel(add<RyDrawingToolPanel>("panel", With::fullSize))
{
    _image->addEventListener(Event::COMPLETE, this, &RyDrawingTool::setBitmapData);
    _image->addEventListener(ErrorEvent::ERROR, this, [this](ErrorEvent& error) { dispatchEvent(error); });
    _image->addEventListener(RyImage::SKIN_CLASS_UPDATED, this, &RyDrawingTool::showBrightness);
}

void RyDrawingTool::init(const QByteArray& photo, const QString& drawData)
{
    _photoFile = photo;
    _photo = _edited = {};
    _drawDataInput = drawData;
    _panel->setDrawData({});
    _panel->setDrawAreaSize({0, 0});
    _image->setSource(photo);
}

void RyDrawingTool::setBitmapData()
{
    // Given as pixels, the picture heeds `maxSize`.
    _photo = _image->source();
    _image->setSource(_photo);
    // `setDrawData` scales the shapes to the size set here, so the size must come first.
    _panel->setDrawAreaSize(_photo.size());
    _panel->setDrawData(DrawData::parse(_drawDataInput));
    showBrightness();
    if (dispatchEvent(Event::CHANGE) && _waitForEditedBitmap)
        createEditedBitmap();
}

void RyDrawingTool::setMaxSize(int length)
{
    _image->setMaxSize(length);
}

void RyDrawingTool::setBrightness(qreal level)
{
    _panel->setBrightness(level);
    showBrightness();
}

void RyDrawingTool::showBrightness()
{
    // Without a display there is nothing to filter. The level stays in the panel, and
    // `SKIN_CLASS_UPDATED` calls this again.
    if (!_image->imageDisplay)
        return;
    if (const qreal level = brightness(); level == DrawData::neutralBrightness)
        _image->imageDisplay->setColorFilter({});
    else
        _image->imageDisplay->setColorFilter([level](QImage& pixels) { brighten(pixels, level); });
}

void RyDrawingTool::createEditedBitmap()
{
    _waitForEditedBitmap = _photo.isNull();
    if (_waitForEditedBitmap)
        return;

    // The photo itself stays untouched, so that a second rendering does not brighten and draw twice.
    _edited = _photo.convertToFormat(QImage::Format_ARGB32);
    brighten(_edited, brightness());
    _panel->drawToBitmapData(_edited);
    dispatchEvent(Event::COMPLETE);
}

QByteArray RyDrawingTool::data() const
{
    return rawPixelsOf(_edited.isNull() ? _photo : _edited);
}

QString RyDrawingTool::imageSize() const
{
    return _photo.isNull() ? QString() : QStringLiteral("%1x%2").arg(_photo.width()).arg(_photo.height());
}

QString RyDrawingTool::drawData() const
{
    return _photo.isNull() ? _drawDataInput : _panel->drawData().toString();
}

void RyDrawingTool::addForm(const QString& type, QRgb color, qreal alpha, qreal thickness, bool fill)
{
    _panel->addForm(type, {color, alpha, thickness, fill});
}

} // namespace ry
