#include "CommonWorkers/RyWorkerImageConverter.h"

#include "CommonWorkers/ExifOrientation.h"
#include "CommonWorkers/ImageSize.h"
#include "CommonWorkers/JpegDecoder.h"
#include "CommonWorkers/PictureStructure.h"
#include "ryPlatform/files/Files.h"

#include <QBuffer>
#include <QImageIOHandler>
#include <QImageReader>
#include <QImageWriter>
#include <QMimeDatabase>
#include <QPainter>
#include <QtEndian>

#include <algorithm>

namespace ry {
namespace {

constexpr int jpegQuality = 90;
constexpr int maxJpegDivisor = 8;
/// Beyond the largest camera sensors. It is checked before anything is decoded, and bounds the time that decoding
/// takes.
constexpr qint64 maxSourcePixels = 256'000'000;
constexpr qint64 megabyte = 1 << 20;

using Orientation = QImageIOHandler::Transformations;

bool isLandscape(QSizeF size)
{
    return size.width() > size.height();
}

/// Where a picture goes in its frame.
struct Placement {
    QSize frame;
    QSizeF size; ///< The picture's, scaled but not yet turned. It covers the frame once it is turned.
    Orientation orientation; ///< What turns the stored picture upright.
};

Placement place(QSize stored, QSize target, Orientation orientation)
{
    const bool sideways = orientation.testFlag(QImageIOHandler::TransformationRotate90);
    const QSize upright = sideways ? stored.transposed() : stored;
    const QSize frame = isLandscape(upright) ? target : target.transposed();
    const QSizeF cover = sideways ? frame.transposed() : frame;

    // An overflow of whole pixels on each side keeps the picture on the frame's pixel grid, and so sharp.
    const QSizeF overflow = (QSizeF(stored).scaled(cover, Qt::KeepAspectRatioByExpanding) - cover) / 2;
    return {frame, cover + 2 * QSizeF(std::round(overflow.width()), std::round(overflow.height())), orientation};
}

QImage drawFrame(const QImage& picture, const Placement& placement)
{
    QImage frame(placement.frame, QImage::Format_RGB32);
    frame.fill(Qt::white);
    QPainter painter(&frame);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, placement.size != picture.size());
    painter.translate(QRectF(frame.rect()).center());
    // As EXIF has it: mirrored first, then turned a quarter clockwise. The painter applies the last step first.
    const Orientation orientation = placement.orientation;
    if (orientation.testFlag(QImageIOHandler::TransformationRotate90))
        painter.rotate(90);
    painter.scale(orientation.testFlag(QImageIOHandler::TransformationMirror) ? -1 : 1,
                  orientation.testFlag(QImageIOHandler::TransformationFlip) ? -1 : 1);
    QRectF area({}, placement.size);
    area.moveCenter({});
    painter.drawImage(area, picture, picture.rect());
    painter.end();
    return frame;
}

Failure tooLarge(const QString& text)
{
    return Failure{text, RyWorkerImageConverter::sizeMessage};
}

/// Refuses a picture before it is decoded, rather than have the device run out of memory or the decoder give up.
Status fitsInMemory(QSize stored, qint64 needed)
{
    if (needed <= RyWorkerImageConverter::maxDecodingMemory)
        return {};
    return tooLarge(QStringLiteral("A picture of %1x%2 takes %3 MB to decode")
                        .arg(stored.width())
                        .arg(stored.height())
                        .arg(needed / megabyte));
}

/// A JPEG decoder halves a picture up to three times at a fraction of the cost of reading it whole. Less than one more
/// halving is then left to the painter, which does that as sharply as a smooth scale of the whole picture.
Result<QImage> decodeJpeg(QByteArrayView file, QSize stored, QSizeF wanted)
{
    int divisor = maxJpegDivisor;
    while (divisor > 1 && stored.width() / divisor < wanted.width())
        divisor /= 2;
    if (wanted.width() > stored.width() || wanted.height() > stored.height())
        divisor = 1;
    JpegDecoder decoder(file);
    if (const Status fits = fitsInMemory(stored, decoder.memoryNeeded(divisor)); !fits)
        return fits.failure();
    return decoder.read(divisor, RyWorkerImageConverter::maxDecodingMemory);
}

/// Reads the picture no larger than it is wanted, since the painter would skip pixels where it should average them.
Result<QImage> decodeOther(QImageReader& reader, QByteArrayView source, QSize stored, QSizeF wanted)
{
    const qint64 bytesPerPixel = std::max(4, QImage::toPixelFormat(reader.imageFormat()).bitsPerPixel() / 8);
    const auto bytes = [bytesPerPixel](QSize size) { return qint64(size.width()) * size.height() * bytesPerPixel; };
    // A GIF's decoder keeps the last picture beside the canvas that it hands out.
    const qint64 needed = bytes(stored) + bytes(pictureStructure::gifCanvas(source, reader.format()));
    if (const Status fits = fitsInMemory(stored, needed); !fits)
        return fits.failure();

    QImage picture = reader.read();
    if (picture.isNull())
        return Failure{"Cannot decode the picture: " + reader.errorString()};
    if (wanted.width() > stored.width() || wanted.height() > stored.height())
        return picture;
    return picture.scaled(wanted.toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

Result<QByteArray> encode(const QImage& picture)
{
    QBuffer jpeg;
    QImageWriter writer(&jpeg, "jpeg");
    writer.setQuality(jpegQuality);
    if (!writer.write(picture))
        return Failure{"Cannot encode the picture: " + writer.errorString()};
    return jpeg.data();
}

Result<QByteArray> convertRaw(const QByteArray& pixels, QSize size)
{
    const qsizetype count = qsizetype(size.width()) * size.height();
    if (pixels.size() < count * qsizetype(sizeof(QRgb)))
        return Failure{QStringLiteral("The raw pixels do not fill %1x%2").arg(size.width()).arg(size.height())};

    QImage picture(size, QImage::Format_ARGB32);
    if (picture.isNull())
        return Failure{QStringLiteral("There is no memory for the picture")};
    qFromBigEndian<QRgb>(pixels.constData(), count, picture.bits());
    // Unlike drawing, this conversion drops the alpha without blending.
    picture.convertTo(QImage::Format_RGB32);
    return encode(picture);
}

/// What turns the stored picture upright, unless a drawing was made on a copy that was not turned.
Orientation orientationFor(Orientation upright, QSize stored, const std::optional<QSize>& drawnSize)
{
    const bool sideways = upright.testFlag(QImageIOHandler::TransformationRotate90);
    if (drawnSize && isLandscape(sideways ? stored.transposed() : stored) != isLandscape(*drawnSize))
        return QImageIOHandler::TransformationNone;
    return upright;
}

/// Why a picture that no decoder takes is refused: a kind of picture that is known, or bytes that are none.
Failure undecodable(QByteArrayView source, const QImageReader& reader)
{
    const QMimeType type = QMimeDatabase().mimeTypeForData(source.toByteArray());
    if (type.name().startsWith(u"image/"))
        return Failure{"Cannot decode pictures of the kind " + type.comment(), RyWorkerImageConverter::formatMessage};
    return Failure{"Cannot decode the picture: " + reader.errorString()};
}

Result<QByteArray> convertEncoded(QByteArray source, QSize target, const std::optional<QSize>& drawnSize)
{
    if (source.isEmpty())
        return Failure{QStringLiteral("The picture is empty"), RyWorkerImageConverter::emptyMessage};
    QBuffer input(&source);
    QImageReader reader(&input);
    // Turned by the painter as it scales, in one step.
    reader.setAutoTransform(false);
    reader.setAllocationLimit(int(RyWorkerImageConverter::maxDecodingMemory / megabyte));

    const QByteArray format = reader.format();
    if (format.isEmpty())
        return undecodable(source, reader);
    // A BMP whose rows run from the top down gives a negative height.
    const QSize stored(std::abs(reader.size().width()), std::abs(reader.size().height()));
    if (stored.isEmpty())
        return Failure{"Cannot decode the picture: " + reader.errorString()};
    if (qint64(stored.width()) * stored.height() > maxSourcePixels)
        return tooLarge(QStringLiteral("A picture of %1x%2 is too large").arg(stored.width()).arg(stored.height()));
    if (pictureStructure::isCutShort(source, format))
        return Failure{QStringLiteral("Cannot decode the picture: It is cut short")};

    const Orientation upright = uprightTransformation(exifOrientation(pictureStructure::exifBlock(source, format)));
    const Orientation orientation = orientationFor(upright, stored, drawnSize);
    const Placement placement = place(stored, target, orientation);
    const Result<QImage> picture = format == "jpeg" ? decodeJpeg(source, stored, placement.size)
                                                    : decodeOther(reader, source, stored, placement.size);
    if (!picture)
        return picture.failure();
    // Only an upright picture can keep its tags, since no viewer would know that they no longer hold.
    if ((stored == target || stored == target.transposed()) && orientation == QImageIOHandler::TransformationNone)
        return source;
    return encode(drawFrame(*picture, placement));
}

} // namespace

FileBrowser::Filter RyWorkerImageConverter::fileFilter(const QString& name)
{
    // A camera's own formats first, since a dialog may show only the start.
    static const QList<std::pair<QByteArray, QString>> known{
        {"jpeg", "JPEG"}, {"png", "PNG"}, {"webp", "WebP"}, {"tiff", "TIFF"}};
    const QList<QByteArray> formats = QImageReader::supportedImageFormats();
    QStringList names;
    QStringList suffixes;
    for (const auto& [format, name] : known) {
        if (formats.contains(format))
            names << name;
    }
    for (const QByteArray& format : formats)
        suffixes << QString::fromLatin1(format);
    std::ranges::stable_partition(suffixes, [](const QString& suffix) {
        return QStringList{"jpeg", "jpg", "png"}.contains(suffix);
    });
    if (formats.size() > names.size())
        names << QStringLiteral("…");
    return {.description = QStringLiteral("%1 (%2)").arg(name, names.join(", ")),
            .patterns = "*." + suffixes.join(";*.")};
}

Status RyWorkerImageConverter::convert(const QVariantList& arguments, const std::stop_token& stop)
{
    const Result<QSize> size = parseImageSize(arguments.value(Size).toString());
    if (!size)
        return Failure{size.error(), sizeMessage};

    std::optional<QSize> drawnSize;
    if (const Result<QSize> drawn = parseImageSize(arguments.value(DrawnSize).toString()))
        drawnSize = *drawn;
    const QByteArray source = arguments.value(Source).toByteArray();
    const Result<QByteArray> output =
        arguments.value(IsRaw).toBool() ? convertRaw(source, *size) : convertEncoded(source, *size, drawnSize);
    if (!output)
        return output.failure();
    if (stop.stop_requested())
        return Failure{QStringLiteral("The conversion was stopped")};
    return files::replace(arguments.value(TargetPath).toString(), *output);
}

Status RyWorkerImageConverter::perform(const QVariantList& arguments, const std::stop_token& stop)
{
    return convert(arguments, stop);
}

} // namespace ry
