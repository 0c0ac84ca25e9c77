#pragma once

#include <QRectF>

#include <vector>

namespace ry {

/// Finds, among many rectangles that mostly lie one below the other, the few that an area touches, in a time that does
/// not grow with the rest.
class ExtentIndex {
public:
    struct Entry {
        QRectF extent;
        int number;
    };

    explicit ExtentIndex(std::vector<Entry> entries);

    /// The numbers, in ascending order.
    std::vector<int> touchedBy(const QRectF& area) const;

private:
    std::vector<Entry> _entries; ///< By their top edge.
    std::vector<qreal> _reach; ///< For each entry, the lowest bottom edge up to and including its own.
};

} // namespace ry
