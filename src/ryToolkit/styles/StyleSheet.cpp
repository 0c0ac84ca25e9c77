/*
 * Keeps the style values that have been set as a short list searched by hash, with a 64-bit mask
 * that lets `find` turn down most absent styles without a search.
 */
#include "ryToolkit/styles/StyleSheet.h"

#include <algorithm>

namespace ry {
namespace {

std::uint64_t bitOf(const StyleId& style)
{
    // The low six bits of the hash pick the bit: a hash of 130 gives bit 2. Styles may share one,
    // so a set bit proves nothing.
    return std::uint64_t{1} << (style.hash() % 64);
}

} // namespace

const StyleValue* StyleSheet::find(const StyleId& style) const
{
    if (!(_mayHold & bitOf(style)))
        return nullptr;
    for (const Entry& entry : _entries) {
        if (entry.hash == style.hash())
            return &entry.value;
    }
    return nullptr;
}

bool StyleSheet::set(const StyleId& style, StyleValue value)
{
    for (Entry& entry : _entries) {
        if (entry.hash != style.hash())
            continue;
        // False tells the caller that nothing has changed.
        if (entry.value == value)
            return false;
        entry.value = std::move(value);
        return true;
    }
    constexpr std::size_t usualCount = 8;
    _entries.reserve(usualCount);
    _entries.push_back({style.hash(), std::move(value)});
    _mayHold |= bitOf(style);
    return true;
}

bool StyleSheet::clear(const StyleId& style)
{
    // The bit in `_mayHold` stays set, since another style may share it; that costs at most a vain
    // search.
    return find(style) && std::erase_if(_entries, [&](const Entry& entry) { return entry.hash == style.hash(); }) > 0;
}

} // namespace ry
