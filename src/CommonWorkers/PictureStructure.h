#pragma once

#include <QByteArrayView>
#include <QSize>

/// What the structure of a picture file tells without decoding it. The format is the name that `QImageReader` gives,
/// such as "png". Any bytes are safe to pass, and a view that is returned lies within them.
namespace ry::pictureStructure {

/// The EXIF block of a JPEG, PNG, WebP or TIFF file, from its byte order mark on; empty when there is none.
QByteArrayView exifBlock(QByteArrayView file, QByteArrayView format);

/// What the decoder of the file's kind takes at most besides the picture of that size that it hands out: a GIF's its
/// canvas and the former picture; a WebP's a copy of the file, as the file needs a lossless picture's pixels, an alpha
/// plane, and an animation's canvas and frame; a TIFF's its largest strip or tile. The decoders of other formats take
/// next to nothing.
qint64 decoderMemory(QByteArrayView file, QByteArrayView format, QSize size);

/// Whether a BMP's pixel rows or a GIF's first picture end before the picture does, for which those decoders fill in
/// the rest silently. The decoders of other formats fail by themselves.
bool isCutShort(QByteArrayView file, QByteArrayView format);

} // namespace ry::pictureStructure
