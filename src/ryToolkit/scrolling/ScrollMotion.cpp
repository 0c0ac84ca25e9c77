#include "ryToolkit/scrolling/ScrollMotion.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ry {

namespace {

using namespace std::chrono_literals;

constexpr auto velocityWindow = 100ms;
// Speeds are in pixels per second.
constexpr qreal slowestThrow = 50;
constexpr qreal fastestThrow = 8000;
constexpr qreal restingSpeed = 25;
constexpr qreal restingDistance = 0.5;
constexpr qreal friction = 2.5; ///< A glide loses speed at this rate, and so covers its first speed divided by it.
constexpr qreal springRate = 14;
constexpr qreal pullRatio = 0.55; ///< The share of the finger's way that content follows just past an end.
constexpr qreal deepestBounce = 0.25; ///< In viewports.

qreal secondsOf(ScrollMotion::Time time)
{
    return std::chrono::duration<qreal>(time).count();
}

/// How far content lies past an end when the finger has gone `pull` past it.
qreal resist(qreal pull, qreal viewport)
{
    const qreal stretch = std::abs(pull) * pullRatio;
    return viewport > 0 ? std::copysign(viewport * stretch / (viewport + stretch), pull) : 0;
}

/// The inverse of `resist`.
qreal pullFor(qreal excess, qreal viewport)
{
    const qreal slack = viewport - std::abs(excess);
    return slack > 0 ? excess * viewport / slack / pullRatio : excess;
}

} // namespace

void ScrollMotion::grab(qreal position, qreal finger, Time now, Extent extent)
{
    const qreal within = std::clamp(position, 0.0, extent.maximum);
    _grip = finger + within + pullFor(position - within, extent.viewport);
    _position = position;
    _velocity = 0;
    _samples.clear();
    note(finger, now);
}

void ScrollMotion::drag(qreal finger, Time now, Extent extent)
{
    const qreal unresisted = _grip - finger;
    const qreal within = std::clamp(unresisted, 0.0, extent.maximum);
    _position = within + resist(unresisted - within, extent.viewport);
    note(finger, now);
}

void ScrollMotion::release(Time now)
{
    _time = now;
    _velocity = 0;
    forgetOldSamples(now);
    if (_samples.empty() || _samples.front().time == now)
        return;

    // Measured up to now, not up to the last move, so that a finger that slows down before it lifts throws less.
    const qreal speed = (_samples.front().finger - _samples.back().finger) / secondsOf(now - _samples.front().time);
    if (std::abs(speed) >= slowestThrow)
        _velocity = std::clamp(speed, -fastestThrow, fastestThrow);
}

bool ScrollMotion::advance(Time now, Extent extent)
{
    qreal seconds = secondsOf(now - std::exchange(_time, now));
    const qreal end = std::clamp(_position, 0.0, extent.maximum);
    if (_position == end)
        seconds = glide(seconds, extent.maximum);
    if (seconds > 0)
        spring(seconds, std::clamp(_position, 0.0, extent.maximum), extent.viewport);

    const qreal within = std::clamp(_position, 0.0, extent.maximum);
    if (std::abs(_velocity) > restingSpeed || std::abs(_position - within) > restingDistance)
        return true;
    _position = std::min(std::round(within), extent.maximum);
    _velocity = 0;
    return false;
}

void ScrollMotion::note(qreal finger, Time now)
{
    forgetOldSamples(now);
    _samples.push_back({now, finger});
}

void ScrollMotion::forgetOldSamples(Time now)
{
    std::erase_if(_samples, [now](const Sample& sample) { return now - sample.time > velocityWindow; });
}

/// Returns the time that is left when the glide meets an end. Both motions are solved exactly, so a late frame lands
/// where the frames in between would have led.
qreal ScrollMotion::glide(qreal seconds, qreal maximum)
{
    const qreal reach = _velocity * (1 - std::exp(-friction * seconds)) / friction;
    const qreal target = std::clamp(_position + reach, 0.0, maximum);
    const bool meetsEnd = target != _position + reach;
    const qreal firstVelocity = _velocity;
    _velocity -= friction * (target - _position);
    _position = target;
    return meetsEnd ? seconds - std::log(firstVelocity / _velocity) / friction : 0;
}

/// A critically damped spring: the quickest way back that does not swing.
void ScrollMotion::spring(qreal seconds, qreal end, qreal viewport)
{
    const qreal fastestBounce = deepestBounce * viewport * springRate * std::exp(1.0);
    const qreal excess = _position - end;
    const qreal slope = std::clamp(_velocity, -fastestBounce, fastestBounce) + springRate * excess;
    const qreal decay = std::exp(-springRate * seconds);
    _position = end + (excess + slope * seconds) * decay;
    _velocity = (slope - springRate * (excess + slope * seconds)) * decay;
}

} // namespace ry
