#pragma once

#include "CommonWorkers/JobProgram.h"

namespace ry {

/// Turns a picture into a JPEG file of a set size.
///
/// An encoded picture is scaled to cover the size, or the size turned on its side unless the picture is wider than
/// high, and is cut off equally on both sides. One that already has the size, either way round, is written as it came.
/// This program ignores the EXIF orientation on purpose: stored drawings rely on that.
class RyWorkerImageConverter : public JobProgram {
public:
    enum Argument {
        Source, ///< An encoded picture, or rows of alpha, red, green and blue bytes that fill the size.
        Size, ///< A text such as "640x480".
        IsRaw,
        TargetPath, ///< A native path. The file is replaced in one step.
    };

    /// The job itself, which the in-process form shares. `angle` turns an encoded picture clockwise by 0, 90, 180 or
    /// 270 degrees.
    static Status convert(const QVariantList& arguments, int angle, const std::stop_token& stop = {});

private:
    Status perform(const QVariantList& arguments, const std::stop_token& stop) override;
};

} // namespace ry
