#include "CommonWorkers/PictureStructure.h"

#include "CommonWorkers/JpegOutline.h"
#include "CommonWorkers/TiffDirectory.h"

#include <QSysInfo>
#include <QtEndian>

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace ry::pictureStructure {
namespace {

constexpr QByteArrayView exifSignature("Exif\0\0", 6);

/// Reads numbers from a file, with none read past its end.
class Cursor {
public:
    explicit Cursor(QByteArrayView file, qsizetype position = 0)
        : _file(file)
        , _position(position)
    {
    }

    bool has(qsizetype count) const { return count >= 0 && remaining() >= count; }
    qsizetype remaining() const { return _position >= 0 ? _file.size() - _position : -1; }
    qsizetype position() const { return _position; }
    void skip(qsizetype count) { _position += count; }

    std::optional<uchar> byte()
    {
        if (!has(1))
            return {};
        return uchar(_file[_position++]);
    }
    template<typename Number>
    std::optional<Number> little()
    {
        return number<Number>(QSysInfo::LittleEndian);
    }
    template<typename Number>
    std::optional<Number> big()
    {
        return number<Number>(QSysInfo::BigEndian);
    }
    QByteArrayView take(qsizetype count)
    {
        if (!has(count))
            return {};
        const QByteArrayView taken = _file.sliced(_position, count);
        _position += count;
        return taken;
    }

private:
    template<typename Number>
    std::optional<Number> number(QSysInfo::Endian order)
    {
        if (!has(sizeof(Number)))
            return {};
        const char* at = _file.data() + _position;
        _position += sizeof(Number);
        return order == QSysInfo::BigEndian ? qFromBigEndian<Number>(at) : qFromLittleEndian<Number>(at);
    }

    QByteArrayView _file;
    qsizetype _position;
};

/// Some writers put the signature of a JPEG's segment in front of the block.
QByteArrayView withoutSignature(QByteArrayView block)
{
    return block.startsWith(exifSignature) ? block.sliced(exifSignature.size()) : block;
}

QByteArrayView pngExif(QByteArrayView file)
{
    constexpr qsizetype signatureSize = 8;
    constexpr qsizetype checksumSize = 4;
    Cursor chunks(file, signatureSize);
    while (const std::optional<quint32> length = chunks.big<quint32>()) {
        const QByteArrayView type = chunks.take(4);
        if (type == "IEND" || !chunks.has(qsizetype(*length) + checksumSize))
            break;
        const QByteArrayView content = chunks.take(*length);
        if (type == "eXIf")
            return withoutSignature(content);
        chunks.skip(checksumSize);
    }
    return {};
}

/// Calls `visit` with the type and content of each of a WebP file's chunks, in order, until it returns false.
template<typename Visit>
void forEachWebpChunk(QByteArrayView file, Visit visit)
{
    constexpr qsizetype headerSize = 12; // "RIFF", the size, "WEBP"
    Cursor chunks(file, headerSize);
    while (chunks.has(8)) {
        const QByteArrayView type = chunks.take(4);
        const quint32 length = *chunks.little<quint32>();
        if (!chunks.has(length) || !visit(type, chunks.take(length)))
            return;
        chunks.skip(length % 2); // Chunks are padded to an even length.
    }
}

QByteArrayView webpExif(QByteArrayView file)
{
    QByteArrayView exif;
    forEachWebpChunk(file, [&exif](QByteArrayView type, QByteArrayView content) {
        if (type == "EXIF")
            exif = withoutSignature(content);
        return exif.isNull();
    });
    return exif;
}

qint64 webpDecoderMemory(QByteArrayView file, qint64 pixels)
{
    constexpr quint8 isAnimated = 0x02;
    constexpr qint64 rgba = 4;
    qint64 memory = file.size(); // Qt's decoder reads the whole file first.
    forEachWebpChunk(file, [&](QByteArrayView type, QByteArrayView content) {
        if (type == "VP8L")
            memory += pixels * rgba; // Pixels wait there to be transformed.
        else if (type == "ALPH")
            memory += 2 * pixels; // The plane, and its pixels while they are decoded.
        else if (type == "VP8X" && !content.isEmpty() && (uchar(content[0]) & isAnimated))
            memory += 3 * pixels * rgba; // A canvas, a frame, and the frame's pixels while they are decoded.
        return true;
    });
    return memory;
}

qint64 tiffDecoderMemory(QByteArrayView file, QSize size)
{
    enum Tag : quint16 {
        BitsPerSample = 258,
        SamplesPerPixel = 277,
        RowsPerStrip = 278,
        TileWidth = 322,
        TileLength = 323,
    };
    // Beyond what any decoder takes, and small enough that no product below overflows for a size that is converted.
    constexpr quint64 maxSamples = 64;
    constexpr quint64 maxBits = 64;
    const TiffDirectory directory(file);
    const qint64 samples = qint64(std::min(directory.value(SamplesPerPixel).value_or(1), maxSamples));
    const qint64 bits = qint64(std::min(directory.value(BitsPerSample).value_or(1), maxBits));
    const auto bytes = [=](qint64 width, qint64 height) { return (width * samples * bits + 7) / 8 * height; };
    if (const auto tileWidth = directory.value(TileWidth)) {
        constexpr quint64 maxTileSide = 1 << 20;
        const quint64 tileLength = directory.value(TileLength).value_or(0);
        return bytes(qint64(std::min(*tileWidth, maxTileSide)), qint64(std::min(tileLength, maxTileSide)));
    }
    // Without the entry a strip holds the whole picture.
    const quint64 height = quint64(std::max(size.height(), 0));
    const qint64 rows = qint64(std::min(directory.value(RowsPerStrip).value_or(height), height));
    return bytes(size.width(), rows);
}

/// Compressed rows end with the code for the end of the picture, or at least reach the last row. Codes are pairs: a
/// run of one colour, or an escape.
bool rleEnds(Cursor data, int bitsPerPixel, qint64 height)
{
    enum Escape : uchar { EndOfLine, EndOfPicture, Delta };
    qint64 rows = 0;
    while (const std::optional<uchar> count = data.byte()) {
        const std::optional<uchar> code = data.byte();
        if (!code)
            break;
        if (*count > 0)
            continue;
        if (*code == EndOfPicture)
            return true;
        if (*code == EndOfLine) {
            ++rows;
        } else if (*code == Delta) {
            data.skip(1); // to the right
            rows += data.byte().value_or(0);
        } else {
            // Pixels as they are, padded to a whole number of 16-bit words.
            const qsizetype bytes = (qsizetype(*code) * bitsPerPixel + 7) / 8;
            data.skip(bytes + bytes % 2);
        }
    }
    return rows >= height;
}

bool bmpIsCutShort(QByteArrayView file)
{
    enum Compression : quint32 { Rgb = 0, Rle8 = 1, Rle4 = 2, BitFields = 3, AlphaBitFields = 6 };
    constexpr qsizetype pixelOffsetAt = 10;
    constexpr qsizetype headerAt = 14;
    constexpr quint32 coreHeaderSize = 12;

    Cursor header(file, pixelOffsetAt);
    const std::optional<quint32> pixelOffset = header.little<quint32>();
    const std::optional<quint32> headerSize = header.little<quint32>();
    if (!pixelOffset || !headerSize)
        return false; // The decoder refuses such a file by itself.
    qint64 width = 0;
    qint64 height = 0;
    std::optional<quint16> bitsPerPixel;
    quint32 compression = Rgb;
    if (*headerSize == coreHeaderSize) {
        width = header.little<quint16>().value_or(0);
        height = header.little<quint16>().value_or(0);
        header.skip(2); // planes
        bitsPerPixel = header.little<quint16>();
    } else {
        width = header.little<qint32>().value_or(0);
        height = std::abs(qint64(header.little<qint32>().value_or(0))); // Negative for rows from the top.
        header.skip(2);
        bitsPerPixel = header.little<quint16>();
        compression = header.little<quint32>().value_or(Rgb);
    }
    if (!bitsPerPixel || width <= 0 || height == 0 || header.position() > headerAt + qsizetype(*headerSize))
        return false;

    const Cursor pixels(file, *pixelOffset);
    if (compression == Rle8 || compression == Rle4)
        return !rleEnds(pixels, compression == Rle8 ? 8 : 4, height);
    if (compression != Rgb && compression != BitFields && compression != AlphaBitFields)
        return false;
    const qint64 rowSize = (width * *bitsPerPixel + 31) / 32 * 4;
    return pixels.remaining() < 0 || rowSize > pixels.remaining() / height || rowSize * height > pixels.remaining();
}

/// Steps over a chain of sub-blocks, each led by its length, up to the empty one that ends it.
bool skipSubBlocks(Cursor& data)
{
    while (const std::optional<uchar> length = data.byte()) {
        if (*length == 0)
            return true;
        if (!data.has(*length))
            return false;
        data.skip(*length);
    }
    return false;
}

bool gifIsCutShort(QByteArrayView file)
{
    enum Block : uchar { Extension = 0x21, Image = 0x2C, Trailer = 0x3B };
    constexpr qsizetype screenFlagsAt = 10;
    constexpr qsizetype firstBlockAt = 13;
    constexpr qsizetype imageHeaderSize = 9; // position, size, flags
    constexpr uchar hasColourTable = 0x80;
    const auto colourTableSize = [](uchar flags) { return flags & hasColourTable ? 3 << ((flags & 7) + 1) : 0; };

    Cursor data(file, screenFlagsAt);
    const std::optional<uchar> screenFlags = data.byte();
    if (!screenFlags)
        return false;
    data = Cursor(file, firstBlockAt + colourTableSize(*screenFlags));
    while (const std::optional<uchar> block = data.byte()) {
        if (*block == Extension) {
            data.skip(1); // its label
            if (!skipSubBlocks(data))
                return true;
        } else if (*block == Image) {
            data.skip(imageHeaderSize - 1);
            const std::optional<uchar> flags = data.byte();
            if (!flags)
                return true;
            data.skip(colourTableSize(*flags) + 1); // and the code size
            return !skipSubBlocks(data);
        } else {
            return *block != Trailer;
        }
    }
    return true;
}

} // namespace

QByteArrayView exifBlock(QByteArrayView file, QByteArrayView format)
{
    if (format == "jpeg")
        return JpegOutline(file).exifBlock();
    if (format == "png")
        return pngExif(file);
    if (format == "webp")
        return webpExif(file);
    if (format == "tiff")
        return file;
    return {};
}

qint64 decoderMemory(QByteArrayView file, QByteArrayView format, QSize size)
{
    const qint64 pixels = qint64(size.width()) * size.height();
    constexpr qint64 rgba = 4;
    if (format == "gif") {
        // The canvas that its pictures are drawn on, which is what it hands out, and the former picture.
        Cursor screen(file, 6);
        const qint64 canvas = qint64(screen.little<quint16>().value_or(0)) * screen.little<quint16>().value_or(0);
        return 2 * canvas * rgba;
    }
    if (format == "webp")
        return webpDecoderMemory(file, pixels);
    if (format == "tiff")
        return tiffDecoderMemory(file, size);
    return 0;
}

bool isCutShort(QByteArrayView file, QByteArrayView format)
{
    if (format == "bmp")
        return bmpIsCutShort(file);
    if (format == "gif")
        return gifIsCutShort(file);
    return false;
}

} // namespace ry::pictureStructure
