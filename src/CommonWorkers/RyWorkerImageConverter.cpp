#include "CommonWorkers/RyWorkerImageConverter.h"

#include "CommonWorkers/DecodingBudget.h"
#include "CommonWorkers/ExifOrientation.h"
#include "CommonWorkers/ImageSize.h"
#include "CommonWorkers/JpegDecoder.h"
#include "CommonWorkers/PictureKind.h"
#include "CommonWorkers/PictureStructure.h"
#include "CommonWorkers/Shrink.h"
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
constexpr qint64 frameBytesPerPixel = 4;
/// Noise at quality 90 takes about one and a half, and the buffer grows by doubling.
constexpr qint64 encodedBytesPerPixel = 3;
/// What the painter draws as it stands.
constexpr qint64 drawnBytesPerPixel = 4;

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

Failure undecodable(const QString& reason)
{
    return Failure{"Cannot decode the picture: " + reason};
}

Failure ofUnreadableKind(const QString& kind)
{
    return Failure{"Cannot decode pictures of the kind " + kind, RyWorkerImageConverter::formatMessage};
}

qint64 bytesOf(QSize size, qint64 bytesPerPixel)
{
    return qint64(size.width()) * size.height() * bytesPerPixel;
}

/// What drawing the frame and encoding it take beside the picture.
qint64 frameMemoryNeeded(QSize target)
{
    return bytesOf(target, frameBytesPerPixel + encodedBytesPerPixel);
}

/// Reads a picture of one kind no larger than it is wanted, and tells beforehand what that takes.
class Decoder {
public:
    virtual ~Decoder() = default;
    /// As stored, before any turning. Empty when the header is unsound, and `headerFailure` then says why.
    virtual QSize size() const = 0;
    virtual Failure headerFailure() const = 0;
    /// All that reading takes: the decoder's own buffers, the picture and any copy of it.
    virtual qint64 memoryNeeded(QSize wanted) const = 0;
    /// In a format that the painter draws as it stands.
    virtual Result<QImage> read(QSize wanted) = 0;
};

/// A JPEG decoder halves a picture up to three times at a fraction of the cost of reading it whole. Less than one more
/// halving is then left to the painter, which does that as sharply as a smooth scale of the whole picture.
class JpegPicture : public Decoder {
public:
    explicit JpegPicture(QByteArrayView file)
        : _decoder(file)
    {
    }

    QSize size() const override { return _decoder.size(); }
    Failure headerFailure() const override
    {
        return _decoder.isOfUnreadableKind() ? ofUnreadableKind("JPEG (" + _decoder.error() + ")")
                                             : undecodable(_decoder.error());
    }
    qint64 memoryNeeded(QSize wanted) const override { return _decoder.memoryNeeded(divisor(wanted)); }
    Result<QImage> read(QSize wanted) override
    {
        return _decoder.read(divisor(wanted), RyWorkerImageConverter::maxDecodingMemory);
    }

private:
    int divisor(QSize wanted) const
    {
        const QSize stored = size();
        if (wanted.width() > stored.width() || wanted.height() > stored.height())
            return 1;
        int divisor = maxJpegDivisor;
        while (divisor > 1 && stored.width() / divisor < wanted.width())
            divisor /= 2;
        return divisor;
    }

    JpegDecoder _decoder;
};

/// The other kinds, through Qt's decoder of that kind and no other.
class QtPicture : public Decoder {
public:
    QtPicture(const QByteArray& file, const QByteArray& format)
        : _file(file)
        , _format(format)
    {
        _buffer.setData(_file);
        _buffer.open(QIODevice::ReadOnly);
        _reader.setDevice(&_buffer);
        _reader.setFormat(format);
        _reader.setAutoDetectImageFormat(false);
        // Turned by the painter as it scales, in one step.
        _reader.setAutoTransform(false);
        // Asked once, since a reader forgets the header once it has read the picture. A BMP whose rows run from the top
        // down gives a negative height.
        _size = QSize(std::abs(_reader.size().width()), std::abs(_reader.size().height()));
        // Some decoders name no format beforehand, and hand out four bytes a pixel.
        const int bits = QImage::toPixelFormat(_reader.imageFormat()).bitsPerPixel();
        _decodedMemory = bits > 0 ? (qint64(_size.width()) * bits + 7) / 8 * _size.height() : bytesOf(_size, 4);
    }

    QSize size() const override { return _size; }
    Failure headerFailure() const override { return undecodable(_reader.errorString()); }
    qint64 memoryNeeded(QSize wanted) const override
    {
        // The painter draws only a few formats as they stand, and would convert any other in full.
        const qint64 drawn = shrinks(wanted) ? shrinkMemoryNeeded(_size, wanted) : bytesOf(_size, drawnBytesPerPixel);
        return _decodedMemory + pictureStructure::decoderMemory(_file, _format, _size) + drawn;
    }
    Result<QImage> read(QSize wanted) override
    {
        // A decoder that would allocate a larger picture than the whole budget fails instead. The limit holds for every
        // reader of the process.
        QImageReader::setAllocationLimit(int(RyWorkerImageConverter::maxDecodingMemory / megabyte));
        QImage picture = _reader.read();
        if (picture.isNull())
            return undecodable(_reader.errorString());
        if (fitsInto(wanted, picture.size()))
            return shrink(picture, wanted);
        picture.convertTo(QImage::Format_ARGB32_Premultiplied);
        return picture;
    }

private:
    bool shrinks(QSize wanted) const { return fitsInto(wanted, _size); }
    static bool fitsInto(QSize wanted, QSize picture)
    {
        return wanted.width() <= picture.width() && wanted.height() <= picture.height();
    }

    QByteArray _file;
    QByteArray _format;
    QBuffer _buffer;
    QImageReader _reader;
    QSize _size;
    qint64 _decodedMemory = 0;
};

Result<QByteArray> encode(const QImage& picture)
{
    QBuffer jpeg;
    QImageWriter writer(&jpeg, "jpeg");
    writer.setQuality(jpegQuality);
    if (!writer.write(picture))
        return Failure{"Cannot encode the picture: " + writer.errorString()};
    return jpeg.data();
}

Failure stopped()
{
    return Failure{QStringLiteral("The conversion was stopped")};
}

/// Refuses a picture before it is decoded, rather than have the device run out of memory or the decoder give up, and
/// waits while the conversions that run beside it take too much.
Result<DecodingBudget::Reservation> reserve(QSize stored, qint64 needed, const std::stop_token& stop)
{
    DecodingBudget& budget = DecodingBudget::shared();
    if (needed > budget.capacity()) {
        return tooLarge(QStringLiteral("A picture of %1x%2 takes %3 MB to convert")
                            .arg(stored.width())
                            .arg(stored.height())
                            .arg(needed / megabyte));
    }
    std::optional<DecodingBudget::Reservation> reservation = budget.reserve(needed, stop);
    if (!reservation)
        return stopped();
    return std::move(*reservation);
}

Result<QByteArray> convertRaw(const QByteArray& pixels, QSize size, const std::stop_token& stop)
{
    const qsizetype count = qsizetype(size.width()) * size.height();
    if (pixels.size() < count * qsizetype(sizeof(QRgb)))
        return Failure{QStringLiteral("The raw pixels do not fill %1x%2").arg(size.width()).arg(size.height())};
    const Result<DecodingBudget::Reservation> reservation = reserve(size, frameMemoryNeeded(size), stop);
    if (!reservation)
        return reservation.failure();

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

/// Why a picture of none of the kinds that are read is refused: a kind of picture that is known, or bytes that are
/// none. Its first bytes tell, as its kind's own signature stands there.
Failure ofNoKnownKind(QByteArrayView source)
{
    constexpr qsizetype signatureLength = 4096;
    const QMimeType type =
        QMimeDatabase().mimeTypeForData(source.first(std::min(source.size(), signatureLength)).toByteArray());
    if (type.name().startsWith(u"image/"))
        return ofUnreadableKind(type.comment());
    return undecodable(QStringLiteral("It is no picture"));
}

Result<QByteArray> convertEncoded(const QByteArray& source, QSize target, const std::optional<QSize>& drawnSize,
                                  const std::stop_token& stop)
{
    if (source.isEmpty())
        return Failure{QStringLiteral("The picture is empty"), RyWorkerImageConverter::emptyMessage};
    const QByteArray format = pictureKind::of(source);
    if (format.isEmpty())
        return ofNoKnownKind(source);
    if (pictureStructure::isCutShort(source, format))
        return undecodable(QStringLiteral("It is cut short"));

    std::unique_ptr<Decoder> decoder;
    if (format == "jpeg")
        decoder = std::make_unique<JpegPicture>(source);
    else
        decoder = std::make_unique<QtPicture>(source, format);
    const QSize stored = decoder->size();
    if (stored.isEmpty())
        return decoder->headerFailure();
    if (qint64(stored.width()) * stored.height() > maxSourcePixels)
        return tooLarge(QStringLiteral("A picture of %1x%2 is too large").arg(stored.width()).arg(stored.height()));

    const Orientation upright = uprightTransformation(exifOrientation(pictureStructure::exifBlock(source, format)));
    const Orientation orientation = orientationFor(upright, stored, drawnSize);
    const Placement placement = place(stored, target, orientation);
    const QSize wanted = placement.size.toSize();
    const Result<DecodingBudget::Reservation> reservation =
        reserve(stored, decoder->memoryNeeded(wanted) + frameMemoryNeeded(placement.frame), stop);
    if (!reservation)
        return reservation.failure();
    const Result<QImage> picture = decoder->read(wanted);
    if (!picture)
        return picture.failure();
    // Only an upright JPEG can keep its bytes and its tags, since a file named so must be one, and no viewer would know
    // that the tags of a turned one no longer hold.
    const bool isAsWanted = stored == target || stored == target.transposed();
    if (format == "jpeg" && isAsWanted && orientation == QImageIOHandler::TransformationNone)
        return source;
    return encode(drawFrame(*picture, placement));
}

} // namespace

Status RyWorkerImageConverter::convert(const QVariantList& arguments, const std::stop_token& stop)
{
    const Result<QSize> size = parseImageSize(arguments.value(Size).toString());
    if (!size)
        return Failure{size.error(), sizeMessage};

    std::optional<QSize> drawnSize;
    if (const Result<QSize> drawn = parseImageSize(arguments.value(DrawnSize).toString()))
        drawnSize = *drawn;
    const QByteArray source = arguments.value(Source).toByteArray();
    const Result<QByteArray> output = arguments.value(IsRaw).toBool() ? convertRaw(source, *size, stop)
                                                                      : convertEncoded(source, *size, drawnSize, stop);
    if (!output)
        return output.failure();
    if (stop.stop_requested())
        return stopped();
    return files::replace(arguments.value(TargetPath).toString(), *output);
}

Status RyWorkerImageConverter::perform(const QVariantList& arguments, const std::stop_token& stop)
{
    return convert(arguments, stop);
}

} // namespace ry
