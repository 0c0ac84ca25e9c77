/*
 * Runs several readers of picture data over the same bytes and checks what they return: the kind,
 * the orientation, the place of the EXIF block and the memory that decoding takes.
 */
#include "CommonWorkers/ExifOrientation.h"
#include "CommonWorkers/PictureKind.h"
#include "CommonWorkers/PictureStructure.h"
#include "Targets.h"

#include <vector>

namespace ry::fuzz {

void picture(QByteArrayView input)
{
    // Read from a block of exactly that size, where the sanitizer sees a step beyond either end.
    const std::vector<char> exact(input.begin(), input.end());
    const QByteArrayView file(exact.data(), qsizetype(exact.size()));
    const QByteArray kind = pictureKind::of(file);
    // A kind found in a file of 5000 bytes must also come from its first 12 alone; a shorter file
    // is compared whole.
    require(kind.isEmpty() || pictureKind::of(file.first(std::min<qsizetype>(file.size(), 12))) == kind,
            "a kind is judged from the first bytes");
    const int orientation = exifOrientation(file);
    require(orientation >= 0 && orientation <= 8, "an orientation is an EXIF value or none");
    // The format is not matched to the bytes, so the readers also meet files of another kind.
    for (const char* format : {"jpeg", "png", "webp", "tiff", "bmp", "gif"}) {
        const QByteArrayView block = pictureStructure::exifBlock(file, format);
        require(block.isEmpty()
                    || (block.data() >= file.data() && block.data() + block.size() <= file.data() + file.size()),
                "the EXIF block lies within the file");
        pictureStructure::isCutShort(file, format);
        require(pictureStructure::decoderMemory(file, format, {1000, 1000}) >= 0, "a decoder takes no negative memory");
    }
}

} // namespace ry::fuzz
