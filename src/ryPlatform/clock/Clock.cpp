/*
 * Keeps timers in a schedule ordered by due time, and fires them from a single-shot QTimer or,
 * while the clock is frozen, from `advance`. Running time is counted from `_start`; frozen time is
 * a stored value. Both ways go through `fireUntil`, where a timer leaves the schedule or enters it
 * anew before its function runs.
 */
#include "ryPlatform/clock/Clock.h"

#include "ryPlatform/clock/Timer.h"

#include <QCoreApplication>
#include <QTimer>

using namespace std::chrono;

namespace ry {

Clock& Clock::instance()
{
    // Never deleted, so that timers in other static objects can stop in any order.
    static auto* clock = new Clock;
    return *clock;
}

Clock::Time Clock::now() const
{
    return _frozen ? _frozen->now : steady_clock::now() - _start;
}

QDateTime Clock::currentDateTime() const
{
    if (_frozen)
        return _frozen->dateAtZero.addMSecs(floor<milliseconds>(_frozen->now).count());
    return QDateTime::currentDateTime();
}

void Clock::setFrameRate(int framesPerSecond)
{
    _frameRate = std::max(framesPerSecond, 1);
}

void Clock::freeze(const QDateTime& date)
{
    const Time time = now();
    // Frozen at 5 s with the date 12:00:00, zero falls on 11:59:55, so at 7 s the date reads
    // 12:00:02.
    _frozen = {time, date.addMSecs(-floor<milliseconds>(time).count())};
}

void Clock::resume()
{
    // `now` must still read the frozen value here, so the reset comes after; time then runs on
    // without a jump.
    _start = steady_clock::now() - now();
    _frozen.reset();
    setAlarm();
}

void Clock::advance(Time duration)
{
    Q_ASSERT_X(_frozen, "Clock::advance", "Freeze the clock first.");
    const Time end = now() + duration;
    fireUntil(end);
    _frozen->now = end;
}

void Clock::advanceFrames(int count)
{
    for (int frame = 0; frame < count; ++frame)
        advance(nextFrame() - now());
}

Clock::Time Clock::nextFrame() const
{
    const Time period = Time(1s) / _frameRate;
    // Whole periods are counted, so a moment exactly on a frame yields the one after it. At 60
    // frames the period is 16,666,666 ns, and 20 ms gives 33,333,332 ns.
    return (now() / period + 1) * period;
}

Clock::Schedule::iterator Clock::schedule(Timer& timer, Time due)
{
    const auto entry = _schedule.emplace(due, &timer);
    if (entry == _schedule.begin())
        setAlarm();
    return entry;
}

void Clock::fireUntil(Time end)
{
    while (!_schedule.empty() && _schedule.begin()->first <= end) {
        // Copied, because `fire` erases this entry; the loop then looks up the earliest one
        // afresh.
        const auto [due, timer] = *_schedule.begin();
        if (_frozen)
            _frozen->now = std::max(_frozen->now, due);
        timer->fire();
    }
}

void Clock::setAlarm()
{
    if (_frozen || _schedule.empty())
        return;
    if (!_alarm) {
        _alarm = new QTimer(QCoreApplication::instance());
        _alarm->setSingleShot(true);
        _alarm->setTimerType(Qt::PreciseTimer);
        _alarm->callOnTimeout([this] {
            // The clock may have been frozen after the alarm was started.
            if (!_frozen)
                fireUntil(now());
            setAlarm();
        });
    }
    // A timer due later than this only makes the alarm wake early, fire nothing and be set again.
    constexpr milliseconds longestSleep = 24h;
    _alarm->start(std::clamp(ceil<milliseconds>(_schedule.begin()->first - now()), 0ms, longestSleep));
}

} // namespace ry
