#include "Comparison.h"

#include "app/BuiltInClasses.h"
#include "support/Environment.h"

#include <QGuiApplication>

#include <sched.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

namespace ry::bench {
namespace {

/// What a round lasts when the warm-up finds its number of iterations, with room for a core's faster spells.
constexpr double secondsPerRound = 0.04;
/// A shorter timed round is at the mercy of a single interruption.
constexpr double shortestRound = 0.02;
/// Rounds go on until the median of their ratios is known to this share of it, either way, or the time is up. Many
/// short rounds do better than a few long ones: a core of a busy machine has slow and fast spells of a second or so,
/// and the two rounds of a pair mostly meet the same one.
constexpr double precision = 0.015;
constexpr int fewestRounds = 7;
/// A median that does not settle is given this long, and as many rounds, whichever ends later. On a shared machine the
/// ratio of a pair of rounds that build a window or download files strays by a tenth or more, and the median of 25
/// such pairs moved by up to 8 % from one run to the next.
constexpr std::chrono::seconds longestComparison{50};
constexpr int roundsWhenUnsettled = 97;
constexpr auto figureCounter = "figure";

std::vector<Comparison::Terms>& comparisons()
{
    static std::vector<Comparison::Terms> all;
    return all;
}

/// What one round of a side measured.
struct Round {
    double figure = 0;
    benchmark::IterationCount iterations = 0;
    double seconds = 0; ///< The time of the timed part, which the figure is unless the side reports another.
    bool timed = true;
};

/// Keeps what the one benchmark of a measurement reports.
class LastRun : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.error_occurred)
                qFatal("%s: %s", run.benchmark_name().c_str(), run.error_message.c_str());
            const auto reported = run.counters.find(figureCounter);
            round = {.figure = reported != run.counters.end() ? reported->second.value : run.GetAdjustedRealTime(),
                     .iterations = run.iterations,
                     .seconds = run.real_accumulated_time,
                     .timed = reported == run.counters.end()};
        }
    }

    Round round;
};

/// Runs the side once, for that many iterations or, given none, for about `secondsPerRound`.
Round measure(const std::string& name, Side side, benchmark::IterationCount iterations)
{
    benchmark::ClearRegisteredBenchmarks();
    auto* run = benchmark::RegisterBenchmark(name.c_str(), side)->Unit(benchmark::kMillisecond)->UseRealTime();
    if (iterations > 0)
        run->Iterations(iterations);
    else
        run->MinTime(secondsPerRound);
    LastRun reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return reporter.round;
}

double median(std::vector<double> values)
{
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

/// How closely the median of these is known, as a share of it: the farther of the two values that bound its 95 %
/// confidence interval, which takes no shape of their spread for granted. Infinite while there are too few.
double uncertainty(std::vector<double> values)
{
    constexpr double z = 1.96;
    const auto count = static_cast<double>(values.size());
    const auto lower = static_cast<std::ptrdiff_t>(std::floor((count - z * std::sqrt(count)) / 2));
    if (lower < 0)
        return std::numeric_limits<double>::infinity();
    std::ranges::sort(values);
    const double middle = median(values);
    return std::max(middle - values[lower], values[values.size() - 1 - lower] - middle) / middle;
}

/// The rounds of one side.
class Series {
public:
    Series(const Comparison::Terms& terms, Side side)
        : _name(terms.name)
        , _side(side)
        , _iterations(terms.iterations)
    {
    }

    /// Runs a round that is not counted, and that settles the number of iterations of the others.
    void warmUp()
    {
        const Round round = measure(_name, _side, _iterations);
        _iterations = round.iterations;
    }

    double next()
    {
        const Round round = measure(_name, _side, _iterations);
        if (round.timed && round.seconds < shortestRound && !std::exchange(_toldOfShortRound, true))
            std::fprintf(stderr, "%s: a round lasts only %.1f ms; give it more iterations\n", _name.c_str(),
                         round.seconds * 1000);
        _figures.push_back(round.figure);
        return round.figure;
    }

    double median() const { return bench::median(_figures); }

private:
    std::string _name;
    Side _side;
    benchmark::IterationCount _iterations;
    std::vector<double> _figures;
    bool _toldOfShortRound = false;
};

/// Keeps this thread, and the threads that it starts, on the last of the cores that it may use while this lives.
class OnOneCore {
public:
    OnOneCore()
    {
        CPU_ZERO(&_allowed);
        if (sched_getaffinity(0, sizeof _allowed, &_allowed) != 0)
            qFatal("The cores of this process are unknown: %s", std::strerror(errno));
        int core = CPU_SETSIZE - 1;
        while (!CPU_ISSET(core, &_allowed))
            --core;
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(core, &one);
        setAffinity(one);
    }
    OnOneCore(const OnOneCore&) = delete;
    OnOneCore& operator=(const OnOneCore&) = delete;
    ~OnOneCore() { setAffinity(_allowed); }

private:
    static void setAffinity(const cpu_set_t& cores)
    {
        if (sched_setaffinity(0, sizeof cores, &cores) != 0)
            qFatal("The benchmark cannot choose its cores: %s", std::strerror(errno));
    }

    cpu_set_t _allowed;
};

/// Enough decimals for three significant digits, and two at least.
int decimalsFor(double ratio)
{
    constexpr int fewest = 2;
    return ratio > 0 && std::isfinite(ratio) ? std::max(fewest, 2 - int(std::floor(std::log10(ratio)))) : fewest;
}

/// Prints the comparison's line and tells whether it keeps its limit.
bool compare(const Comparison::Terms& terms)
{
    std::optional<OnOneCore> pinned;
    if (terms.cores == Cores::One)
        pinned.emplace();

    Series ours(terms, terms.ours);
    Series reference(terms, terms.reference);
    ours.warmUp();
    reference.warmUp();
    // Each round pairs the sides, so that a busy spell of the machine hits both, and they take turns at going first.
    std::vector<double> ratios;
    const auto end = std::chrono::steady_clock::now() + longestComparison;
    // An odd number of rounds has a middle one.
    const auto another = [&](int done) {
        if (terms.rounds > 0)
            return done < terms.rounds;
        return done < fewestRounds || done % 2 == 0
            || (uncertainty(ratios) > precision
                && (done < roundsWhenUnsettled || std::chrono::steady_clock::now() < end));
    };
    for (int round = 0; another(round); ++round) {
        const bool oursFirst = round % 2 == 0;
        const double first = (oursFirst ? ours : reference).next();
        const double second = (oursFirst ? reference : ours).next();
        ratios.push_back(oursFirst ? first / second : second / first);
    }

    const double ratio = median(ratios);
    const auto [lowest, highest] = std::ranges::minmax(ratios);
    const char* unit = terms.unit.c_str();
    const int decimals = decimalsFor(ratio);
    std::printf("%s %.4g%s %.4g%s %.*f %.*f-%.*f\n", terms.name.c_str(), ours.median(), unit, reference.median(), unit,
                decimals, ratio, decimals, lowest, decimals, highest);
    std::fflush(stdout);
    if (terms.rounds == 0 && uncertainty(ratios) > precision)
        std::fprintf(stderr, "%s: the median of %zu rounds is known to %.1f %% only\n", terms.name.c_str(),
                     ratios.size(), 100 * uncertainty(ratios));
    if (!(ratio <= terms.limit))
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
