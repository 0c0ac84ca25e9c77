/*
 * Reads the rotation from a JPEG's EXIF block and leaves the conversion to the code of the
 * background worker.
 */
#include "ryCommonLibrary/tools/workers/RyWorkerIOSImageConverter.h"

#include "CommonWorkers/ExifOrientation.h"
#include "CommonWorkers/JpegOutline.h"
#include "CommonWorkers/RyWorkerImageConverter.h"

namespace ry {

int RyWorkerIOSImageConverter::getOrientation(QByteArrayView jpeg)
{
    enum Orientation { BottomRight = 3, RightTop = 6, LeftBottom = 8 };
    const int orientation = exifOrientation(JpegOutline(jpeg).exifBlock());
    // Orientation 6 gives 90, 3 gives 180 and 8 gives 270; all others, such as 1 or the mirrored
    // 2, give 0.
    return orientation == RightTop ? 90 : orientation == BottomRight ? 180 : orientation == LeftBottom ? 270 : 0;
}

Status RyWorkerIOSImageConverter::perform(const QVariantList& arguments)
{
    return RyWorkerImageConverter::convert(arguments);
}

} // namespace ry
