#pragma once

#include <benchmark/benchmark.h>

#include <string>

namespace ry::bench {

/// One side of a comparison. Its figure is the time of one iteration, unless it reports another with `report`.
using Side = void (*)(benchmark::State&);

/// A limit on the ratio of our figure to a reference's, both measured in the same run. Define one at namespace scope:
///
///     const Comparison edit{{.name = "edit", .ours = manyBindings, .reference = fewBindings, .limit = 1.5}};
struct Comparison {
    struct Terms {
        std::string name;
        Side ours = nullptr;
        Side reference = nullptr;
        double limit = 1;
        std::string unit = "ms"; ///< Another unit belongs to sides that `report`.
        int iterations = 0; ///< For each repetition; 0 lets the library decide.
    };

    explicit Comparison(Terms terms);
};

/// Makes a figure other than the loop's time (frames, memory, a child's time) the result of this side.
void report(benchmark::State& state, double figure);

} // namespace ry::bench
