/*
 * Reads the orientation from a block's TIFF directory and maps it to the Qt transformation that
 * turns the picture upright; 0 stands for no usable value and maps to no change.
 */
#include "CommonWorkers/ExifOrientation.h"

#include "CommonWorkers/TiffDirectory.h"

#include <iterator>

namespace ry {

int exifOrientation(QByteArrayView block)
{
    constexpr quint16 orientationTag = 0x0112;
    const quint64 value = TiffDirectory(block).value(orientationTag).value_or(0);
    // The range is checked on 64 bits, before narrowing: 4294967297 could otherwise become 1.
    return value >= 1 && value <= 8 ? int(value) : 0;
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
    // Orientation 6 takes index 5, a rotation by 90 degrees.
    return isKnown ? transformations[orientation - 1] : TransformationNone;
}

} // namespace ry
