#pragma once

#include <QtGlobal>

#include <chrono>
#include <vector>

namespace ry {

/// How content moves along one axis under a finger and after it: it follows the finger, resists past its ends, glides
/// on when thrown and springs back. This is arithmetic only; the caller brings the time and applies the position.
class ScrollMotion {
public:
    using Time = std::chrono::nanoseconds;

    /// It is given anew at every step, since content may grow or shrink while it moves.
    struct Extent {
        qreal maximum = 0; ///< The last position at which content can rest. The first is 0.
        qreal viewport = 0; ///< No pull reaches this far past an end.
    };

    qreal position() const { return _position; }

    /// A finger at `finger` takes hold of the content where it stands, which ends a glide.
    void grab(qreal position, qreal finger, Time now, Extent extent);
    void drag(qreal finger, Time now, Extent extent);
    /// Lets go, with the speed that the finger had in its last moments.
    void release(Time now);

    /// Moves released content on. Returns false once it has come to rest between its ends.
    bool advance(Time now, Extent extent);

private:
    struct Sample {
        Time time;
        qreal finger;
    };

    void note(qreal finger, Time now);
    void forgetOldSamples(Time now);
    qreal glide(qreal seconds, qreal maximum);
    void spring(qreal seconds, qreal end, qreal viewport);

    std::vector<Sample> _samples;
    qreal _grip = 0; ///< The finger's coordinate plus the position that the content would have without resistance.
    qreal _position = 0;
    qreal _velocity = 0;
    Time _time{};
};

} // namespace ry
