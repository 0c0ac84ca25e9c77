#pragma once

#include <QString>

#include <algorithm>

namespace ry {

/// A range of a text, in UTF-16 units. It began at the anchor and has the caret at its active end.
struct TextSelection {
    int anchor = 0;
    int active = 0;

    /// The nearest range that lies within the text.
    TextSelection within(const QString& text) const
    {
        const int length = static_cast<int>(text.size());
        return {std::clamp(anchor, 0, length), std::clamp(active, 0, length)};
    }

    bool operator==(const TextSelection&) const = default;
};

} // namespace ry
