/*
 * Walks a JPEG's segments from the front, stepping by their stated lengths, and keeps a view of
 * the first EXIF block it meets.
 */
#include "CommonWorkers/JpegOutline.h"

#include <QtEndian>

namespace ry {
namespace {

enum Marker : uchar {
    Temporary = 0x01,
    StartOfImage = 0xD8,
    EndOfImage = 0xD9,
    StartOfScan = 0xDA,
    Application1 = 0xE1,
    Prefix = 0xFF,
};

constexpr qsizetype markerSize = 2;
constexpr qsizetype lengthSize = 2;
constexpr QByteArrayView exifSignature("Exif\0\0", 6);

} // namespace

JpegOutline::JpegOutline(QByteArrayView file)
{
    QByteArrayView body = file;
    while (body.size() >= markerSize + lengthSize && uchar(body[0]) == Prefix) {
        const uchar marker = body[1];
        // A prefix may be repeated as a fill byte.
        body = body.sliced(marker == Prefix ? 1 : markerSize);
        if (marker == Prefix || marker == StartOfImage || marker == Temporary)
            continue;

        // The length counts its own two bytes but not the marker, so 10 means 8 bytes of content.
        // The loop's condition leaves at least two bytes to read here.
        const qsizetype length = qFromBigEndian<quint16>(body.data());
        if (marker == EndOfImage || marker == StartOfScan || length < lengthSize || length > body.size())
            break;
        const QByteArrayView content = body.first(length).sliced(lengthSize);
        // A block of the signature alone also counts as the first, since its view is empty but not
        // null.
        if (marker == Application1 && _exifBlock.isNull() && content.startsWith(exifSignature))
            _exifBlock = content.sliced(exifSignature.size());
        body = body.sliced(length);
    }
}

} // namespace ry
