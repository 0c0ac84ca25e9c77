/*
 * One timer counts frames; the other shows the count divided by three and restarts it from 0,
 * rounding down: 179 frames read as 59.
 */
#include "ryComponents/indicators/RyFPSCounter.h"

namespace ry {

namespace {

constexpr std::chrono::seconds period{3};

} // namespace

RyFPSCounter::RyFPSCounter()
{
    setMouseEnabled(false);
    setMouseChildren(false);
    Label::setText(QStringLiteral("init..."));
    _frameTimer.startFrames();
    _periodTimer.start(period);
}

void RyFPSCounter::showRate()
{
    setText(QStringLiteral("fps: %1").arg(std::exchange(_frames, 0) / period.count()));
}

} // namespace ry
