#pragma once

#include "ryCommonLibrary/tools/workers/InProcessWorker.h"

namespace ry {

/// The in-process form of `RyWorkerImageConverter`.
class RyWorkerIOSImageConverter : public InProcessWorker {
public:
    /// The clockwise angle that a JPEG's EXIF orientation asks for: 0, 90, 180 or 270. It is 0 for a mirrored
    /// orientation, a damaged block and anything that is no JPEG. The conversion itself heeds every orientation.
    static int getOrientation(QByteArrayView jpeg);

private:
    Status perform(const QVariantList& arguments) override;
};

} // namespace ry
