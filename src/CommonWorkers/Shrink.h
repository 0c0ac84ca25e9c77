#pragma once

#include <QImage>

namespace ry {

/// The picture reduced to the size, no larger than it in either direction, each pixel the average of the area that it
/// covers, as a smooth scale makes it. Unlike that it takes the picture a few rows at a time into the format that it
/// averages in, so that it never holds a copy of it in full.
QImage shrink(const QImage& picture, QSize size);

/// What `shrink` takes beside the picture, its result included.
qint64 shrinkMemoryNeeded(QSize picture, QSize size);

} // namespace ry
