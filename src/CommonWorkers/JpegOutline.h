#pragma once

#include <QByteArrayView>

namespace ry {

/// What the markers of a JPEG file tell without decoding it. Any bytes are safe to pass; they must outlive the outline.
class JpegOutline {
public:
    explicit JpegOutline(QByteArrayView file);

    /// The first EXIF block; empty when there is none.
    QByteArrayView exifBlock() const { return _exifBlock; }

private:
    QByteArrayView _exifBlock;
};

} // namespace ry
