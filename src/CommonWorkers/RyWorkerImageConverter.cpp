#include "CommonWorkers/RyWorkerImageConverter.h"

#include "CommonWorkers/ImageSize.h"
#include "CommonWorkers/JpegOutline.h"
#include "ryPlatform/files/Files.h"

#include <QBuffer>
#include <QImageIOHandler>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QtEndian>

#include <algorithm>

namespace ry {
namespace {

constexpr int jpegQuality = 90;
constexpr int maxJpegDivisor = 8;
/// Beyond the largest camera sensors. It is checked before anything is decoded.
constexpr qint64 maxSourcePixels = 256'000'000;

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

/// Reads the picture no larger than it is wanted, since the painter would skip pixels where it should average them.
QImage decode(QImageReader& reader, QSize stored, QSizeF wanted)
{
    if (wanted.width() > stored.width() || wanted.height() > stored.height())
        return reader.read();

    // A JPEG decoder halves a picture up to three times at a fraction of the cost of reading it whole. Less than one
    // more halving is then left to the painter, which does that as sharply as a smooth scale of the whole picture.
    if (reader.format() == "jpeg") {
        // The decoder makes whole pixels, rounding down.
        const auto decoded = [&stored](int divisor) {
            return QSize(stored.width() / divisor, stored.height() / divisor);
        };
        int divisor = maxJpegDivisor;
        while (divisor > 1 && decoded(divisor).width() < wanted.width())
            divisor /= 2;
        reader.setScaledSize(decoded(divisor));
        return reader.read();
    }
    const QImage picture = reader.read();
    return picture.isNull() ? picture
                            : picture.scaled(wanted.toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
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

Result<QByteArray> convertEncoded(QByteArray source, QSize target, const std::optional<QSize>& drawnSize)
{
    QBuffer input(&source);
    QImageReader reader(&input);
    // Turned by the painter as it scales, in one step.
    reader.setAutoTransform(false);
    const auto undecodable = [&reader] { return Failure{"Cannot decode the picture: " + reader.errorString()}; };

    const QSize stored = reader.size();
    if (stored.isEmpty())
        return undecodable();
    if (qint64(stored.width()) * stored.height() > maxSourcePixels)
        return Failure{QStringLiteral("A picture of %1x%2 is too large").arg(stored.width()).arg(stored.height())};
    // The decoder would paint the missing part grey and call that a success.
    if (reader.format() == "jpeg" && JpegOutline(source).isCutShort())
        return Failure{QStringLiteral("Cannot decode the picture: It is cut short")};

    const Orientation orientation = orientationFor(reader.transformation(), stored, drawnSize);
    const Placement placement = place(stored, target, orientation);
    const QImage picture = decode(reader, stored, placement.size);
    if (picture.isNull())
        return undecodable();
    // Only an upright picture can keep its tags, since no viewer would know that they no longer hold.
    if ((stored == target || stored == target.transposed()) && orientation == QImageIOHandler::TransformationNone)
        return source;
    return encode(drawFrame(picture, placement));
}

} // namespace

QString RyWorkerImageConverter::filePatterns()
{
    QStringList suffixes;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        suffixes << QString::fromLatin1(format);
    // A camera's own formats first, since a dialog may show only the start of the list.
    std::ranges::stable_partition(suffixes, [](const QString& suffix) {
        return QStringList{"jpeg", "jpg", "png"}.contains(suffix);
    });
    return "*." + suffixes.join(";*.");
}

Status RyWorkerImageConverter::convert(const QVariantList& arguments, const std::stop_token& stop)
{
    const Result<QSize> size = parseImageSize(arguments.value(Size).toString());
    if (!size)
        return size.failure();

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
