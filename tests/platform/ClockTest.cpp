/*
 * Drives timers with a frozen clock that is moved by hand, then with the running one.
 */
#include "ryPlatform/clock/Timer.h"
#include "support/Testing.h"

using namespace std::chrono_literals;

namespace ry::test {
namespace {

TEST(Clock, FiresEachTimerAtItsOwnMoment)
{
    Clock& clock = Clock::instance();
    clock.freeze(QDateTime({2030, 3, 5}, {12, 0}));
    QStringList log;
    const auto note = [&](const char* name) { log << name + clock.currentDateTime().toString(" s.zzz"); };
    Timer repeating([&] { note("repeating"); });
    std::unique_ptr<Timer> once = std::make_unique<Timer>([&] {
        // The timer is deleted inside its own callback.
        once.reset();
        note("once");
    });
    repeating.start(400ms);
    once->startOnce(500ms);

    clock.advance(1s);
    // By 1.0 s the 400 ms timer has fired at 0.4 and 0.8. Stopped here, it misses 1.2.
    repeating.stop();
    clock.advance(1s);
    EXPECT_EQ(log, QStringList({"repeating 0.400", "once 0.500", "repeating 0.800"}));
}

TEST(Clock, TicksOncePerFrameFrozenOrNot)
{
    int ticks = 0;
    Timer frames([&] { ++ticks; });
    Clock::instance().freeze();
    frames.startFrames();
    Clock::instance().advanceFrames(3);
    EXPECT_EQ(ticks, 3);

    Clock::instance().resume();
    // Three ticks came from the frozen clock, so six need three more from real frames.
    EXPECT_TRUE(waitUntil([&] { return ticks >= 6; }));
}

} // namespace
} // namespace ry::test
