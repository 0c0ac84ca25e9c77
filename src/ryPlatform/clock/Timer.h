#pragma once

#include "ryPlatform/clock/Clock.h"

#include <functional>

namespace ry {

/// Calls a function after a delay, at an interval or on every frame. It stops when it is deleted, and its function may
/// stop, restart or delete it. Timers that are due together fire in the order in which they were started.
class Timer {
public:
    explicit Timer(std::function<void()> onTimeout);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer();

    /// Each way of starting replaces a run that is under way.
    void start(std::chrono::milliseconds interval);
    void startOnce(std::chrono::milliseconds delay);
    /// Fires once per frame, beginning with the next. Frames that a busy thread misses are not made up for.
    void startFrames();

    void stop();
    bool isRunning() const { return _entry.has_value(); }

private:
    friend class Clock;
    enum class Mode { Once, Interval, Frames };

    void run(Mode mode, std::chrono::milliseconds interval);
    void fire();

    std::function<void()> _onTimeout;
    std::optional<Clock::Schedule::iterator> _entry;
    std::chrono::milliseconds _interval{};
    Mode _mode = Mode::Once;
};

} // namespace ry
