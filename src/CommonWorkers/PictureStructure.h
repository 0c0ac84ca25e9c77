#pragma once

#include <QByteArrayView>
#include <QSize>

/// What the structure of a picture file tells without decoding it. The format is the name that `QImageReader` gives,
/// such as "png". Any bytes are safe to pass, and a view that is returned lies within them.
namespace ry::pictureStructure {

/// The EXIF block of a JPEG, PNG, WebP or TIFF file, from its byte order mark on; empty when there is none.
QByteArrayView exifBlock(QByteArrayView file, QByteArrayView format);

/// The size of the canvas that a GIF's pictures are drawn on, which is what its decoder hands out; empty for any
/// other file.
QSize gifCanvas(QByteArrayView file, QByteArrayView format);

/// Whether a BMP's pixel rows or a GIF's first picture end before the picture does, for which those decoders fill in
/// the rest silently. The decoders of other formats fail by themselves.
bool isCutShort(QByteArrayView file, QByteArrayView format);

} // namespace ry::pictureStructure
