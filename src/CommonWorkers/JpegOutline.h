#pragma once

#include <QByteArrayView>

namespace ry {

/// What the markers of a JPEG file tell without decoding it. Any bytes are safe to pass; they must outlive the outline.
class JpegOutline {
public:
    explicit JpegOutline(QByteArrayView file);

    /// The first EXIF block; empty when there is none.
    QByteArrayView exifBlock() const { return _exifBlock; }
    /// Whether the picture's end is missing. That of a thumbnail in the header does not count.
    bool isCutShort() const;

private:
    QByteArrayView _exifBlock;
    QByteArrayView _body; ///< What follows the last sound segment of the header.
};

} // namespace ry
