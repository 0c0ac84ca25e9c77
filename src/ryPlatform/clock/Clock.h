#pragma once

#include <QDateTime>
#include <QPointer>

#include <chrono>
#include <map>
#include <optional>

class QTimer;

namespace ry {

class Timer;

/// The source of all time on the user-interface thread: timers, frame ticks and the date. It sleeps while no timer
/// runs.
class Clock {
public:
    /// Time since the clock was made.
    using Time = std::chrono::nanoseconds;

    static Clock& instance();

    Time now() const;
    /// The local date and time.
    QDateTime currentDateTime() const;

    int frameRate() const { return _frameRate; }
    void setFrameRate(int framesPerSecond);

    /// Stops time at the given date; from then on it moves only through `advance`. This is how tests avoid sleeping.
    void freeze(const QDateTime& date = QDateTime::currentDateTime());
    /// Lets a frozen clock run on from where it stands.
    void resume();
    bool isFrozen() const { return _frozen.has_value(); }

    /// Moves a frozen clock on, firing each timer at its own moment.
    void advance(Time duration);
    void advanceFrames(int count = 1);

private:
    friend class Timer;
    using Schedule = std::multimap<Time, Timer*>;

    struct Frozen {
        Time now;
        QDateTime dateAtZero;
    };

    Clock() = default;

    Time nextFrame() const;
    Schedule::iterator schedule(Timer& timer, Time due);
    void fireUntil(Time end);
    void setAlarm();

    Schedule _schedule;
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
    std::optional<Frozen> _frozen;
    QPointer<QTimer> _alarm;
    int _frameRate = 60;
};

} // namespace ry
