#pragma once

#include <QByteArrayView>

#include <optional>

namespace ry {

/// The entries of the first directory of a TIFF structure: a TIFF file, classic or BigTIFF, or an EXIF block, which
/// begins as a classic TIFF file does. Any bytes are safe to pass; they must outlive the directory.
class TiffDirectory {
public:
    explicit TiffDirectory(QByteArrayView block);

    /// The first value of the entry with that tag, if it holds a whole number.
    std::optional<quint64> value(quint16 tag) const;

private:
    template<typename Number>
    std::optional<Number> read(quint64 offset) const;
    /// Of 2, 4 or 8 bytes.
    std::optional<quint64> number(quint64 offset, quint64 size) const;

    QByteArrayView _block;
    bool _isBigEndian = false;
    bool _isBig = false;
    quint64 _entries = 0; ///< Where the first entry begins.
    quint64 _count = 0;
};

} // namespace ry
