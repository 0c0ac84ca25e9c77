#pragma once

#include "CommonWorkers/JobProgram.h"

namespace ry {

/// Turns a picture into a JPEG file of a set size.
///
/// An encoded picture is a JPEG, PNG, WebP, TIFF, BMP or GIF file, as its first bytes tell (see `pictureKind`). It is
/// first turned upright by its EXIF orientation, mirrored ones included. It is then scaled to cover the size, or the
/// size turned on its side unless it is wider than high, and is cut off equally on both sides. The copy is always a
/// JPEG, and carries no orientation: a JPEG that is upright and already has the size, either way round, is written as
/// it came, and any other picture is drawn anew.
///
/// A picture that the decoder could not read whole, or found damaged, fails. So does one whose conversion would take
/// more than `maxDecodingMemory`, counting every copy that it makes; that is checked before anything is decoded.
/// Conversions that run at once share that bound, and one that would exceed it waits for the others. A failure that the
/// picture itself causes names as its remedy the error dialog's key that says so; the caller names any other.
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

    /// What the conversions that run at once may take together: the decoders' own buffers, the decoded pictures, their
    /// scaled copies, the frames and the JPEG files as they are encoded. A progressive JPEG's buffers hold two bytes
    /// for each sample, so this admits one of 55 megapixels, or of 110 with its colour at half the resolution, as
    /// cameras store it.
    static constexpr qint64 maxDecodingMemory = 320 << 20;

    /// The picture is too large to be decoded, or the size asked for is no size.
    static constexpr QLatin1String sizeMessage{"ERROR_IMAGE_SIZE"};
    /// The picture is of a kind that is not read here, such as HEIC, SVG, a 12-bit or a lossless JPEG.
    static constexpr QLatin1String formatMessage{"ERROR_IMAGE_FORMAT"};
    /// The picture has no bytes at all.
    static constexpr QLatin1String emptyMessage{"ERROR_IMAGE_FILE_EMPTY"};
    /// Any other failure: the picture is damaged, or the file cannot be written.
    static constexpr QLatin1String failedMessage{"ERROR_CONVERTING_IMAGE"};
    /// The error dialog's key for a conversion that failed so.
    static QString messageFor(const Failure& failure)
    {
        return failure.remedy.isEmpty() ? failedMessage : failure.remedy;
    }

    /// The job itself, which the in-process form shares.
    static Status convert(const QVariantList& arguments, const std::stop_token& stop = {});

private:
    Status perform(const QVariantList& arguments, const std::stop_token& stop) override;
};

} // namespace ry
