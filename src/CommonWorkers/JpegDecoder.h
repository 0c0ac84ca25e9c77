#pragma once

#include "ryPlatform/Result.h"

#include <QByteArrayView>
#include <QImage>

#include <memory>

namespace ry {

/// Decodes a JPEG file, reduced by a power of two as it goes. Unlike Qt's reader it fails wherever libjpeg finds the
/// data damaged, even where libjpeg only warns and fills in what it lacks, so that a picture whose data ends early or
/// is damaged does not pass for whole. It refuses beforehand a picture whose decoding would take more memory than it is
/// allowed. The file must outlive the decoder.
class JpegDecoder {
public:
    explicit JpegDecoder(QByteArrayView file);
    ~JpegDecoder();
    Q_DISABLE_COPY_MOVE(JpegDecoder)

    /// The stored size, as the header gives it; empty when the header is unsound.
    QSize size() const;
    /// Whether the file is a JPEG of a kind that is not decoded here, such as one of 12 bits a sample or a lossless
    /// one.
    bool isOfUnreadableKind() const;
    /// Why the header or the picture could not be read, in libjpeg's words.
    QString error() const;

    /// The memory that reading the picture reduced by `divisor` (1, 2, 4 or 8) would take, to be checked before: the
    /// decoder's buffers, which for a progressive file hold the whole picture at two bytes a sample, and the decoded
    /// picture. It is 0 when the header is unsound.
    qint64 memoryNeeded(int divisor) const;

    /// The picture, in RGB32. It fails when the header is unsound, when the decoder would allocate more than
    /// `memoryLimit` bytes, and when the data is damaged or ends before the picture does. Only the first call reads.
    Result<QImage> read(int divisor, qint64 memoryLimit);

private:
    struct Decompression;

    std::unique_ptr<Decompression> _decompression;
};

} // namespace ry
