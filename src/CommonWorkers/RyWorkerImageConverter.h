#pragma once

#include "CommonWorkers/JobProgram.h"

namespace ry {

/// Turns a picture into a JPEG file of a set size.
///
/// An encoded picture is first turned upright by its EXIF orientation, mirrored ones included. It is then scaled to
/// cover the size, or the size turned on its side unless it is wider than high, and is cut off equally on both sides.
/// The JPEG carries no orientation: one that is upright and already has the size, either way round, is written as it
/// came, and any other is drawn anew.
class RyWorkerImageConverter : public JobProgram {
public:
    enum Argument {
        Source, ///< An encoded picture, or rows of alpha, red, green and blue bytes that fill the size.
        Size, ///< A text such as "640x480".
        IsRaw,
        TargetPath, ///< A native path. The file is replaced in one step.
        /// Optional: the size of a former copy of the same picture, which a drawing refers to. Should the upright
        /// picture lie the other way round, it is left as it is stored, as copies were made before pictures were
        /// turned, so that the drawing still fits.
        DrawnSize,
    };

    /// The names of the files that it decodes, such as "*.jpeg;*.jpg;*.png;*.bmp;*.gif".
    static QString filePatterns();

    /// The job itself, which the in-process form shares.
    static Status convert(const QVariantList& arguments, const std::stop_token& stop = {});

private:
    Status perform(const QVariantList& arguments, const std::stop_token& stop) override;
};

} // namespace ry
