#pragma once

#include <QtGlobal>

#include <condition_variable>
#include <list>
#include <mutex>
#include <optional>
#include <stop_token>

namespace ry {

/// The memory that the conversions running at once may take, shared by all of them. A conversion reserves all that
/// it will take before it decodes anything, and waits while the others hold too much; requests are served in the
/// order in which they came. Any thread may use it.
class DecodingBudget {
public:
    /// Holds its part of the budget until it is destroyed.
    class Reservation {
    public:
        Reservation(Reservation&& other) noexcept;
        Reservation& operator=(Reservation&&) = delete;
        ~Reservation();

    private:
        friend class DecodingBudget;
        Reservation(DecodingBudget& budget, qint64 bytes);

        DecodingBudget* _budget;
        qint64 _bytes;
    };

    explicit DecodingBudget(qint64 capacity);
    Q_DISABLE_COPY_MOVE(DecodingBudget)

    /// The one that the conversions of this process share.
    static DecodingBudget& shared();

    qint64 capacity() const { return _capacity; }

    /// Waits until the bytes fit beside what the others hold and every earlier request has been served. None when
    /// `stop` is requested first; a request of more than the whole capacity must not be made.
    std::optional<Reservation> reserve(qint64 bytes, const std::stop_token& stop = {});

    /// How many requests wait.
    int waiting();
    /// The most that was held at once since the last call, or since the start.
    qint64 takePeak();

private:
    void release(qint64 bytes);

    const qint64 _capacity;
    std::mutex _mutex;
    std::condition_variable_any _changed;
    qint64 _held = 0;
    qint64 _peak = 0;
    std::list<qint64> _queue; ///< What each waiting request asks for, the first first.
};

} // namespace ry
