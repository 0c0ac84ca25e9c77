#pragma once

#include "ryPlatform/clock/Timer.h"
#include "ryToolkit/text/Label.h"

namespace ry {

/// A diagnostic text that shows the frame rate of the last three seconds. The pointer passes through it. It counts for
/// as long as it lives, which keeps the device awake.
class RyFPSCounter : public Label {
public:
    RyFPSCounter();

private:
    void showRate();

    int _frames = 0;
    Timer _frameTimer{[this] { ++_frames; }};
    Timer _periodTimer{[this] { showRate(); }};
};

} // namespace ry
