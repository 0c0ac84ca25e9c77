#pragma once

#include <QSizeF>

namespace ry {

class Group;

/// Measures and places the elements of a group.
class Layout {
public:
    struct Measurement {
        QSizeF preferred{0, 0};
        QSizeF minimum{0, 0};
    };

    virtual ~Layout() = default;

    virtual Measurement measure(Group& group) = 0;
    /// Returns the size of the content, which is what a viewport can scroll over.
    virtual QSizeF layOut(Group& group, QSizeF size) = 0;
};

} // namespace ry
