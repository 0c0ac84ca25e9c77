#include "Comparison.h"

#include "app/BuiltInClasses.h"
#include "support/Environment.h"

#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace ry::bench {
namespace {

constexpr int rounds = 5;
constexpr double secondsPerRound = 0.2;
constexpr auto figureCounter = "figure";

std::vector<Comparison::Terms>& comparisons()
{
    static std::vector<Comparison::Terms> all;
    return all;
}

/// Keeps the figure of every run it hears of.
class Figures : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.error_occurred)
                qFatal("%s: %s", run.benchmark_name().c_str(), run.error_message.c_str());
            const auto reported = run.counters.find(figureCounter);
            _figures.push_back(reported != run.counters.end() ? reported->second.value : run.GetAdjustedRealTime());
        }
    }

    double median()
    {
        std::ranges::sort(_figures);
        return _figures[_figures.size() / 2];
    }

private:
    std::vector<double> _figures;
};

void measure(const Comparison::Terms& terms, Side side, Figures& figures)
{
    benchmark::ClearRegisteredBenchmarks();
    auto* run = benchmark::RegisterBenchmark(terms.name.c_str(), side)->Unit(benchmark::kMillisecond)->UseRealTime();
    if (terms.iterations > 0)
        run->Iterations(terms.iterations);
    else
        run->MinTime(secondsPerRound);
    benchmark::RunSpecifiedBenchmarks(&figures);
}

/// Prints the comparison's line and tells whether it keeps its limit.
bool compare(const Comparison::Terms& terms)
{
    // The sides take turns, so that a busy spell of the machine hits both.
    Figures ourFigures;
    Figures referenceFigures;
    for (int round = 0; round < rounds; ++round) {
        measure(terms, terms.ours, ourFigures);
        measure(terms, terms.reference, referenceFigures);
    }

    const double ours = ourFigures.median();
    const double reference = referenceFigures.median();
    const double ratio = ours / reference;
    const char* unit = terms.unit.c_str();
    std::printf("%s %.4g%s %.4g%s %.2f\n", terms.name.c_str(), ours, unit, reference, unit, ratio);
    std::fflush(stdout);
    if (ratio > terms.limit)
        std::fprintf(stderr, "%s misses its limit of %g\n", terms.name.c_str(), terms.limit);
    return ratio <= terms.limit;
}

} // namespace

Comparison::Comparison(Terms terms)
{
    comparisons().push_back(std::move(terms));
}

void report(benchmark::State& state, double figure)
{
    state.counters[figureCounter] = figure;
}

} // namespace ry::bench

/// Runs the comparisons that the arguments name, or all. `--list` prints their names instead.
int main(int argc, char** argv)
{
    const ry::test::Environment environment;
    const QGuiApplication application(argc, argv);
    ry::registerBuiltInClasses();
    const QStringList wanted = QGuiApplication::arguments().mid(1);

    bool withinLimits = true;
    for (const auto& terms : ry::bench::comparisons()) {
        if (wanted.contains("--list"))
            std::puts(terms.name.c_str());
        else if (wanted.isEmpty() || wanted.contains(QString::fromStdString(terms.name)))
            withinLimits &= ry::bench::compare(terms);
    }
    return withinLimits ? EXIT_SUCCESS : EXIT_FAILURE;
}
