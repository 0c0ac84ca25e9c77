#include "CommonWorkers/ExifOrientation.h"

#include <QtEndian>

#include <iterator>

namespace ry {
namespace {

constexpr QByteArrayView littleEndianSignature("II*\0", 4);
constexpr QByteArrayView bigEndianSignature("MM\0*", 4);
constexpr quint16 orientationTag = 0x0112;

} // namespace

int exifOrientation(QByteArrayView block)
{
    constexpr qint64 headerSize = 8;
    constexpr qint64 countSize = 2;
    constexpr qint64 entrySize = 12;
    constexpr qint64 valueOffset = 8;

    const bool bigEndian = block.startsWith(bigEndianSignature);
    if (block.size() <= headerSize || !(bigEndian || block.startsWith(littleEndianSignature)))
        return 0;
    const auto read = [&]<typename Number>(qint64 offset, Number) {
        return bigEndian ? qFromBigEndian<Number>(block.data() + offset)
                         : qFromLittleEndian<Number>(block.data() + offset);
    };

    const qint64 directory = read(bigEndianSignature.size(), quint32());
    if (directory < headerSize || directory + countSize > block.size())
        return 0;
    qint64 entry = directory + countSize;
    for (int left = read(directory, quint16()); left > 0 && entry + entrySize <= block.size(); --left) {
        if (read(entry, quint16()) == orientationTag) {
            const int value = read(entry + valueOffset, quint16());
            return value >= 1 && value <= 8 ? value : 0;
        }
        entry += entrySize;
    }
    return 0;
}

QImageIOHandler::Transformations uprightTransformation(int orientation)
{
    using enum QImageIOHandler::Transformation;
    // By value, from 1 on, as EXIF numbers them.
    constexpr QImageIOHandler::Transformation transformations[] = {
        TransformationNone,
        TransformationMirror,
        TransformationRotate180,
        TransformationFlip,
        TransformationFlipAndRotate90,
        TransformationRotate90,
        TransformationMirrorAndRotate90,
        TransformationRotate270,
    };
    const bool isKnown = orientation >= 1 && orientation <= int(std::size(transformations));
    return isKnown ? transformations[orientation - 1] : TransformationNone;
}

} // namespace ry
