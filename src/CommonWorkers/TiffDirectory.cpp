/*
 * Looks up numbers by tag in the first directory of a TIFF structure. The constructor follows the
 * header to the directory and notes where its entries begin and how many it claims; if any step
 * fails the count stays 0, and every lookup then finds nothing. Each access to the bytes goes
 * through one bounds-checked read that also applies the byte order.
 */
#include "CommonWorkers/TiffDirectory.h"

#include <QtEndian>

namespace ry {
namespace {

enum Type : quint16 { Short = 3, Long = 4, Long8 = 16 };

/// Where the numbers stand: classic TIFF counts in 32 bits, BigTIFF in 64.
struct Layout {
    quint64 headerSize;
    quint64 countSize;
    quint64 entrySize;
    quint64 valueOffset;
};

// An entry is a tag and a type of 2 bytes each, a count of 4 or 8, then the value field, which
// leaves 4 bytes for it in classic and 8 in BigTIFF.
constexpr Layout classic{.headerSize = 8, .countSize = 2, .entrySize = 12, .valueOffset = 8};
constexpr Layout big{.headerSize = 16, .countSize = 8, .entrySize = 20, .valueOffset = 12};
constexpr quint16 classicVersion = 42;
constexpr quint16 bigVersion = 43;
constexpr quint16 bigOffsetSize = 8;

const Layout& layoutOf(bool isBig)
{
    return isBig ? big : classic;
}

} // namespace

template<typename Number>
std::optional<Number> TiffDirectory::read(quint64 offset) const
{
    // Subtracting, rather than adding the size to the offset, keeps a huge offset from wrapping
    // round and passing.
    if (offset > quint64(_block.size()) || quint64(_block.size()) - offset < sizeof(Number))
        return std::nullopt;
    const char* at = _block.data() + offset;
    return _isBigEndian ? qFromBigEndian<Number>(at) : qFromLittleEndian<Number>(at);
}

std::optional<quint64> TiffDirectory::number(quint64 offset, quint64 size) const
{
    if (size == sizeof(quint64))
        return read<quint64>(offset);
    if (size == sizeof(quint32))
        return read<quint32>(offset);
    return read<quint16>(offset);
}

TiffDirectory::TiffDirectory(QByteArrayView block)
    : _block(block)
    , _isBigEndian(block.startsWith("MM"))
{
    if (!_isBigEndian && !block.startsWith("II"))
        return;
    const std::optional<quint16> version = read<quint16>(2);
    _isBig = version == bigVersion && read<quint16>(4) == bigOffsetSize;
    if (version != classicVersion && !_isBig)
        return;
    const Layout& layout = layoutOf(_isBig);
    // The directory's offset stands at byte 4 in classic TIFF and at byte 8 in BigTIFF.
    const std::optional<quint64> directory = number(4 + (_isBig ? 4 : 0), _isBig ? 8 : 4);
    if (!directory || *directory < layout.headerSize)
        return;
    const std::optional<quint64> count = number(*directory, layout.countSize);
    if (!count)
        return;
    _entries = *directory + layout.countSize;
    // Taken as the file claims it; `value` stops at the first entry that the block does not hold
    // in full.
    _count = *count;
}

std::optional<quint64> TiffDirectory::value(quint16 tag) const
{
    const Layout& layout = layoutOf(_isBig);
    for (quint64 index = 0; index < _count; ++index) {
        const quint64 entry = _entries + index * layout.entrySize;
        // This asks whether the entry's last byte exists, not whether it is zero. It makes the
        // unchecked read of the type below valid, and ends the loop early however large the count.
        if (!read<quint8>(entry + layout.entrySize - 1))
            return std::nullopt; // The directory is cut short.
        if (read<quint16>(entry) != tag)
            continue;
        const quint64 at = entry + layout.valueOffset;
        const quint16 type = *read<quint16>(entry + 2);
        const quint64 count = number(entry + 4, _isBig ? 8 : 4).value_or(0);
        // In a classic entry two shorts take 4 bytes and stand in the entry itself; three take 6,
        // so the field holds their offset instead.
        const quint64 size = type == Long8 ? 8 : type == Long ? 4 : 2;
        // Values that do not fit into the entry stand where it points.
        const bool isInline = count <= 1 || count * size <= layout.entrySize - layout.valueOffset;
        const std::optional<quint64> where = isInline ? at : number(at, _isBig ? 8 : 4);
        if (!where)
            return std::nullopt;
        return number(*where, size);
    }
    return std::nullopt;
}

} // namespace ry
