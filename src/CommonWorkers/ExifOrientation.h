#pragma once

#include <QByteArrayView>
#include <QImageIOHandler>

namespace ry {

/// The value of the orientation entry of an EXIF block's first directory, 1 to 8; 0 when there is none. The block is
/// the structure that begins with "II*\0" or "MM\0*", as it stands in every format that carries one, or a BigTIFF file,
/// which begins with "II+\0" or "MM\0+". Any bytes are safe to pass.
int exifOrientation(QByteArrayView block);

/// What turns a picture that is stored with that orientation value upright. Any value but 2 to 8 needs nothing.
QImageIOHandler::Transformations uprightTransformation(int orientation);

} // namespace ry
