#pragma once

#include "ryToolkit/styles/StyleKey.h"

#include <vector>

namespace ry {

/// The styles that are set on one component.
class StyleSheet {
public:
    const StyleValue* find(const StyleId& style) const;
    /// Both return whether anything changed.
    bool set(const StyleId& style, StyleValue value);
    bool clear(const StyleId& style);

private:
    struct Entry {
        std::uint64_t hash;
        StyleValue value;
    };

    std::vector<Entry> _entries;
    std::uint64_t _mayHold = 0; ///< One bit per hash, so that a lookup passes most ancestors without a search.
};

} // namespace ry
