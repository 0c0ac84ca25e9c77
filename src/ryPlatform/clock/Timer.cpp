#include "ryPlatform/clock/Timer.h"

using namespace std::chrono;

namespace ry {

Timer::Timer(std::function<void()> onTimeout)
    : _onTimeout(std::move(onTimeout))
{
}

Timer::~Timer()
{
    stop();
}

void Timer::start(milliseconds interval)
{
    // An interval of nothing would never let the clock move on.
    run(Mode::Interval, std::max(interval, 1ms));
}

void Timer::startOnce(milliseconds delay)
{
    run(Mode::Once, delay);
}

void Timer::startFrames()
{
    run(Mode::Frames, {});
}

void Timer::stop()
{
    if (const auto entry = std::exchange(_entry, std::nullopt))
        Clock::instance()._schedule.erase(*entry);
}

void Timer::run(Mode mode, milliseconds interval)
{
    stop();
    _mode = mode;
    _interval = interval;
    Clock& clock = Clock::instance();
    _entry = clock.schedule(*this, mode == Mode::Frames ? clock.nextFrame() : clock.now() + interval);
}

void Timer::fire()
{
    if (_mode == Mode::Once)
        stop();
    else
        run(_mode, _interval);

    // The copy outlives a timer that its own function deletes.
    const auto onTimeout = _onTimeout;
    onTimeout();
}

} // namespace ry
