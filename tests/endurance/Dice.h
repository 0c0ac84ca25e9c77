/*
 * Draws every choice from one seeded generator, so repeating a sequence takes the same seed and
 * the same order of calls.
 */
#pragma once

#include <QRandomGenerator>

#include <initializer_list>
#include <iterator>

namespace ry::test {

/// Random choices that one seed repeats, whatever the compiler.
class Dice {
public:
    explicit Dice(quint32 seed)
        : _generator(seed)
    {
    }

    // Gives 0 to limit - 1, so the limit must be at least 1.
    int below(qsizetype limit) { return _generator.bounded(static_cast<int>(limit)); }
    bool oneIn(int times) { return below(times) == 0; }
    qreal between(qreal low, qreal high) { return low + _generator.bounded(high - low); }

    template<typename T>
    T oneOf(std::initializer_list<T> choices)
    {
        // The list must not be empty.
        return choices.begin()[below(std::ssize(choices))];
    }

private:
    QRandomGenerator _generator;
};

} // namespace ry::test
