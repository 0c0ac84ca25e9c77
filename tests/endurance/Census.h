#pragma once

#include <iosfwd>

namespace ry {
class Stage;
}

namespace ry::test {

/// The numbers of live objects and subscriptions. A leak check misses what piles up under an owner; these do not.
struct Census {
    /// Counts what lives in the whole program, and with a stage also what hangs in that.
    static Census take(const Stage* stage = nullptr);

    bool operator==(const Census&) const = default;
    /// Whether no count exceeds the other's.
    bool isWithin(const Census& other) const;

    int trackables = 0;
    int listeners = 0;
    int xmlWatches = 0;
    int objectsOfStage = 0;
    int quickItems = 0;
};

std::ostream& operator<<(std::ostream& out, const Census& census);

} // namespace ry::test
