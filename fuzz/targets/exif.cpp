#include "Targets.h"
#include "ryCommonLibrary/tools/workers/RyWorkerIOSImageConverter.h"

#include <QtEndian>

#include <vector>

namespace ry::fuzz {
namespace {

/// Reads from a block of exactly that size, where the sanitizer sees a step beyond either end.
int angleOf(QByteArrayView jpeg)
{
    const std::vector<char> exact(jpeg.begin(), jpeg.end());
    const int angle = RyWorkerIOSImageConverter::getOrientation(exact);
    require(angle >= 0 && angle < 360 && angle % 90 == 0, "the angle is a number of quarter turns");
    return angle;
}

QByteArray segment(const char* marker, QByteArrayView content)
{
    QByteArray length(sizeof(quint16), 0);
    qToBigEndian(static_cast<quint16>(content.size() + length.size()), length.data());
    return marker + length + content.toByteArray();
}

} // namespace

void exif(QByteArrayView input)
{
    const int angle = angleOf(input);
    const QByteArray start("\xFF\xD8");
    const QByteArray comment = segment("\xFF\xFE", input);
    require(angleOf(start + comment) == 0, "a block inside another segment is not read");
    if (input.startsWith(start))
        require(angleOf(start + comment + input.sliced(start.size()).toByteArray()) == angle,
                "other segments are passed over");

    // With a sound frame round it, the input reaches the directory at once.
    angleOf(start + segment("\xFF\xE1", QByteArray("Exif\0\0", 6).append(input)));
}

} // namespace ry::fuzz
