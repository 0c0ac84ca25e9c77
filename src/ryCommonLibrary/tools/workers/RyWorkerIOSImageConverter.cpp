#include "ryCommonLibrary/tools/workers/RyWorkerIOSImageConverter.h"

#include "CommonWorkers/JpegOutline.h"
#include "CommonWorkers/RyWorkerImageConverter.h"

#include <QtEndian>

namespace ry {
namespace {

constexpr QByteArrayView littleEndianSignature("II*\0", 4);
constexpr QByteArrayView bigEndianSignature("MM\0*", 4);
constexpr quint16 orientationTag = 0x0112;

/// The value of the first directory's orientation entry; 0 when there is none.
int readOrientation(QByteArrayView block)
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
        if (read(entry, quint16()) == orientationTag)
            return read(entry + valueOffset, quint16());
        entry += entrySize;
    }
    return 0;
}

} // namespace

int RyWorkerIOSImageConverter::getOrientation(QByteArrayView jpeg)
{
    enum Orientation { BottomRight = 3, RightTop = 6, LeftBottom = 8 };
    const int orientation = readOrientation(JpegOutline(jpeg).exifBlock());
    return orientation == RightTop ? 90 : orientation == BottomRight ? 180 : orientation == LeftBottom ? 270 : 0;
}

Status RyWorkerIOSImageConverter::perform(const QVariantList& arguments)
{
    return RyWorkerImageConverter::convert(arguments);
}

} // namespace ry
