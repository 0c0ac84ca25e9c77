#pragma once

#include <benchmark/benchmark.h>

#include <string>

namespace ry::bench {

/// One side of a comparison. Its figure is the time of one iteration, unless it reports another with `report`.
using Side = void (*)(benchmark::State&);

/// Where the two sides of a comparison run.
enum class Cores {
    All, ///< Every core that the program may use: a side that draws, serves or launches has threads that work at once.
    One, ///< One core for sides that work on one thread at a time: neither gains by another core's cache or clock.
};

/// A limit on the ratio of our figure to a reference's, both measured in the same run. Define one at namespace scope:
///
///     const Comparison edit{{.name = "edit", .ours = manyBindings, .reference = fewBindings, .limit = 1.5}};
///
/// After a round each that warms them up, the sides take turns, round by round, until the median of the rounds' ratios
/// is known closely, or some seconds and rounds are up. The verdict is on that median.
struct Comparison {
    struct Terms {
        std::string name;
        Side ours = nullptr;
        Side reference = nullptr;
        double limit = 1;
        std::string unit = "ms"; ///< Another unit belongs to sides that `report`.
        /// For each round. 0 lets the warm-up find as many as fill a round. Where a side does untimed work in each
        /// iteration, name enough for the timed part of a round to last 20 ms at least.
        int iterations = 0;
        int rounds = 0; ///< 0 for as many as the median needs.
        Cores cores = Cores::All;
    };

    explicit Comparison(Terms terms);
};

/// Makes a figure other than the loop's time (frames, memory, a child's time) the result of this side.
void report(benchmark::State& state, double figure);

} // namespace ry::bench
