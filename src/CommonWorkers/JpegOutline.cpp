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
constexpr QByteArrayView ending("\xFF\xD9");

} // namespace

JpegOutline::JpegOutline(QByteArrayView file)
    : _body(file)
{
    while (_body.size() >= markerSize + lengthSize && uchar(_body[0]) == Prefix) {
        const uchar marker = _body[1];
        // A prefix may be repeated as a fill byte.
        _body = _body.sliced(marker == Prefix ? 1 : markerSize);
        if (marker == Prefix || marker == StartOfImage || marker == Temporary)
            continue;

        const qsizetype length = qFromBigEndian<quint16>(_body.data());
        if (marker == EndOfImage || marker == StartOfScan || length < lengthSize || length > _body.size())
            break;
        const QByteArrayView content = _body.first(length).sliced(lengthSize);
        if (marker == Application1 && _exifBlock.isNull() && content.startsWith(exifSignature))
            _exifBlock = content.sliced(exifSignature.size());
        _body = _body.sliced(length);
    }
}

bool JpegOutline::isCutShort() const
{
    // Compressed data never holds this marker, but cameras append things of their own behind it.
    return _body.lastIndexOf(ending) < 0;
}

} // namespace ry
