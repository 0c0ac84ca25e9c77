/*
 * Hands out memory in the order of asking: reserve queues a request, waits on a condition
 * variable, and returns a Reservation whose destructor calls release. One mutex guards the queue,
 * the amount held and the peak.
 */
#include "CommonWorkers/DecodingBudget.h"

#include "CommonWorkers/RyWorkerImageConverter.h"

namespace ry {

DecodingBudget::Reservation::Reservation(DecodingBudget& budget, qint64 bytes)
    : _budget(&budget)
    , _bytes(bytes)
{
}

// Only the last owner gives the bytes back. reserve relies on this: its temporary dies while the
// mutex is still locked, and a release there would lock it again.
DecodingBudget::Reservation::Reservation(Reservation&& other) noexcept
    : _budget(std::exchange(other._budget, nullptr))
    , _bytes(other._bytes)
{
}

DecodingBudget::Reservation::~Reservation()
{
    if (_budget)
        _budget->release(_bytes);
}

DecodingBudget::DecodingBudget(qint64 capacity)
    : _capacity(capacity)
{
}

DecodingBudget& DecodingBudget::shared()
{
    static DecodingBudget budget(RyWorkerImageConverter::maxDecodingMemory);
    return budget;
}

std::optional<DecodingBudget::Reservation> DecodingBudget::reserve(qint64 bytes, const std::stop_token& stop)
{
    Q_ASSERT_X(bytes <= _capacity, "DecodingBudget::reserve", "Refuse what can never fit instead of waiting for it.");
    std::unique_lock lock(_mutex);
    const auto place = _queue.insert(_queue.end(), bytes);
    _changed.notify_all();
    // With a capacity of 100 and 60 held, a request for 50 waits, and a later one for 10 waits
    // behind it although it would fit.
    const bool isServed = _changed.wait(
        lock, stop, [this, place, bytes] { return _queue.begin() == place && _held + bytes <= _capacity; });
    _queue.erase(place);
    // The next in line may fit now, or a request may have gone.
    _changed.notify_all();
    if (!isServed)
        return std::nullopt;
    _held += bytes;
    _peak = std::max(_peak, _held);
    return Reservation(*this, bytes);
}

int DecodingBudget::waiting()
{
    const std::scoped_lock lock(_mutex);
    return int(_queue.size());
}

qint64 DecodingBudget::takePeak()
{
    const std::scoped_lock lock(_mutex);
    // What is still held counts towards the next peak.
    return std::exchange(_peak, _held);
}

void DecodingBudget::release(qint64 bytes)
{
    const std::scoped_lock lock(_mutex);
    _held -= bytes;
    _changed.notify_all();
}

} // namespace ry
