#include "CommonWorkers/PictureStructure.h"
#include "Targets.h"

#include <vector>

namespace ry::fuzz {

void picture(QByteArrayView input)
{
    // Read from a block of exactly that size, where the sanitizer sees a step beyond either end.
    const std::vector<char> exact(input.begin(), input.end());
    const QByteArrayView file(exact.data(), qsizetype(exact.size()));
    for (const char* format : {"jpeg", "png", "webp", "tiff", "bmp", "gif"}) {
        const QByteArrayView block = pictureStructure::exifBlock(file, format);
        require(block.isEmpty()
                    || (block.data() >= file.data() && block.data() + block.size() <= file.data() + file.size()),
                "the EXIF block lies within the file");
        pictureStructure::isCutShort(file, format);
        require(pictureStructure::gifCanvas(file, format).isEmpty() || qstrcmp(format, "gif") == 0,
                "only a GIF has a canvas");
    }
}

} // namespace ry::fuzz
