/*
 * Sorts the entries by top edge and keeps a running maximum of their bottoms, so a query can skip
 * to its first candidate and stop at the first entry below the area.
 */
#include "ryToolkit/display/ExtentIndex.h"

#include "ryToolkit/layout/Geometry.h"

namespace ry {

ExtentIndex::ExtentIndex(std::vector<Entry> entries)
    : _entries(std::move(entries))
{
    std::ranges::sort(_entries, {}, [](const Entry& entry) { return entry.extent.top(); });
    _reach.reserve(_entries.size());
    for (const Entry& entry : _entries)
        _reach.push_back(_reach.empty() ? entry.extent.bottom() : std::max(_reach.back(), entry.extent.bottom()));
}

std::vector<int> ExtentIndex::touchedBy(const QRectF& area) const
{
    std::vector<int> numbers;
    // Bottoms 10, 50, 30 give a reach of 10, 50, 50; an area from 40 down starts at the second
    // entry, since nothing before it reaches 40.
    auto entry = _entries.begin() + (std::ranges::lower_bound(_reach, area.top()) - _reach.begin());
    for (; entry != _entries.end() && entry->extent.top() <= area.bottom(); ++entry) {
        if (geometry::touches(entry->extent, area))
            numbers.push_back(entry->number);
    }
    std::ranges::sort(numbers);
    return numbers;
}

} // namespace ry
