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
#include <fstream>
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
/// At least this many in each pass, however closely the median is known already.
constexpr int fewestRounds = 7;
/// A median that does not settle is given this long, and as many rounds, whichever ends later, shared among the
/// passes. On a shared machine the ratio of a pair of rounds that build a window or download files strays by a tenth
/// or more, and the median of 25 such pairs moved by up to 8 % from one run to the next.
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
        return round.figure;
    }

private:
    std::string _name;
    Side _side;
    benchmark::IterationCount _iterations;
    bool _toldOfShortRound = false;
};

/// Which of the passes of a run this is. A run that is spread over several passes, each program once in each, lets
/// each comparison meet the machine at several moments: a busy minute then falls on some of its rounds, not on all.
struct Pass {
    int number = 1;
    int count = 1;
    /// Where the rounds of the earlier passes are kept, a file for each comparison; none for a run of one pass.
    std::string store;

    bool last() const { return number == count; }
};

/// The pairs of rounds of a comparison, from all the passes of the run so far.
class Record {
public:
    Record(const Pass& pass, const std::string& name)
    {
        if (pass.store.empty())
            return;
        _path = pass.store + "/" + name;
        std::ifstream earlier(_path);
        for (double ours = 0, reference = 0; earlier >> ours >> reference;)
            add(ours, reference);
    }

    void keep(double ours, double reference)
    {
        add(ours, reference);
        if (_path.empty())
            return;
        std::ofstream file(_path, std::ios::app);
        file.precision(std::numeric_limits<double>::max_digits10);
        if (!(file << ours << ' ' << reference << '\n'))
            qFatal("The rounds of this pass cannot be kept in %s", _path.c_str());
    }

    std::size_t size() const { return _ratios.size(); }
    const std::vector<double>& ratios() const { return _ratios; }
    double ours() const { return median(_ours); }
    double reference() const { return median(_references); }

private:
    void add(double ours, double reference)
    {
        _ours.push_back(ours);
        _references.push_back(reference);
        _ratios.push_back(ours / reference);
    }

    std::string _path;
    std::vector<double> _ours;
    std::vector<double> _references;
    std::vector<double> _ratios;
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

/// Gives the comparison its rounds of this pass. In the last, prints its line and tells whether it keeps its limit.
bool compare(const Comparison::Terms& terms, const Pass& pass)
{
    // A fixed number of rounds is for sides that count something over a set time, and is given in one pass.
    if (terms.rounds > 0 && !pass.last())
        return true;
    std::optional<OnOneCore> pinned;
    if (terms.cores == Cores::One)
        pinned.emplace();

    Record record(pass, terms.name);
    Series ours(terms, terms.ours);
    Series reference(terms, terms.reference);
    ours.warmUp();
    reference.warmUp();
    // Each round pairs the sides, so that a busy spell of the machine hits both, and they take turns at going first.
    const auto end = std::chrono::steady_clock::now() + longestComparison / pass.count;
    const int unsettledRounds = (roundsWhenUnsettled + pass.count - 1) / pass.count;
    const auto another = [&](int done) {
        if (terms.rounds > 0)
            return done < terms.rounds;
        // An odd number of rounds in all has a middle one.
        return done < fewestRounds || record.size() % 2 == 0
            || (uncertainty(record.ratios()) > precision
                && (done < unsettledRounds || std::chrono::steady_clock::now() < end));
    };
    for (int round = 0; another(round); ++round) {
        const bool oursFirst = record.size() % 2 == 0;
        const double first = (oursFirst ? ours : reference).next();
        const double second = (oursFirst ? reference : ours).next();
        record.keep(oursFirst ? first : second, oursFirst ? second : first);
    }
    if (!pass.last())
        return true;

    const std::vector<double>& ratios = record.ratios();
    const double ratio = median(ratios);
    const auto [lowest, highest] = std::ranges::minmax(ratios);
    const char* unit = terms.unit.c_str();
    const int decimals = decimalsFor(ratio);
    std::printf("%s %.4g%s %.4g%s %.*f %.*f-%.*f\n", terms.name.c_str(), record.ours(), unit, record.reference(), unit,
                decimals, ratio, decimals, lowest, decimals, highest);
    std::fflush(stdout);
    if (terms.rounds == 0 && uncertainty(ratios) > precision)
        std::fprintf(stderr, "%s: the median of %zu rounds is known to %.1f %% only\n", terms.name.c_str(),
                     ratios.size(), 100 * uncertainty(ratios));
    if (!(ratio <= terms.limit))
        std::fprintf(stderr, "%s misses its limit of %g\n", terms.name.c_str(), terms.limit);
    return ratio <= terms.limit;
}

/// Reads `--pass NUMBER/COUNT --store DIRECTORY` off the arguments, and leaves the names of the comparisons.
Pass takePass(QStringList& arguments)
{
    Pass pass;
    const qsizetype at = arguments.indexOf("--pass");
    if (at < 0)
        return pass;
    const QStringList parts = arguments.value(at + 1).split('/');
    const qsizetype storeAt = arguments.indexOf("--store");
    pass.number = parts.value(0).toInt();
    pass.count = parts.value(1).toInt();
    pass.store = arguments.value(storeAt + 1).toStdString();
    if (parts.size() != 2 || pass.number < 1 || pass.number > pass.count || storeAt < 0 || pass.store.empty())
        qFatal("Give the pass as --pass NUMBER/COUNT --store DIRECTORY.");
    arguments.remove(std::max(at, storeAt), 2);
    arguments.remove(std::min(at, storeAt), 2);
    return pass;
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

/// Runs the comparisons that the arguments name, or all. `--list` prints their names instead. Given `--pass 2/4
/// --store DIRECTORY`, it adds to the rounds that passes 1 and 2 kept there, and prints nothing until the last pass.
int main(int argc, char** argv)
{
    const ry::test::Environment environment;
    const QGuiApplication application(argc, argv);
    ry::registerBuiltInClasses();
    QStringList wanted = QGuiApplication::arguments().mid(1);
    const ry::bench::Pass pass = ry::bench::takePass(wanted);

    bool withinLimits = true;
    for (const auto& terms : ry::bench::comparisons()) {
        if (wanted.contains("--list"))
            std::puts(terms.name.c_str());
        else if (wanted.isEmpty() || wanted.contains(QString::fromStdString(terms.name)))
            withinLimits &= ry::bench::compare(terms, pass);
    }
    return withinLimits ? EXIT_SUCCESS : EXIT_FAILURE;
}
