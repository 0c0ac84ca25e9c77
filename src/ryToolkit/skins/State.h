/*
 * Represents a state by its name alone: equal text means the same state, wherever it was declared,
 * and an empty name means none.
 */
#pragma once

#include <string_view>

namespace ry {

/// The name of a state of a component and its skin. It is open like an event type, so that a module can name its own.
struct State {
    // The view does not own its text, which must outlive every copy of the state, as a string
    // literal does.
    std::string_view name;

    bool operator==(const State&) const = default;
    // Being explicit, this works in conditions but does not let a state slip into arithmetic or
    // pass as a number.
    explicit operator bool() const { return !name.empty(); }

    // These are only declared here, because `State` is still incomplete inside its own body. The
    // definitions below make them `constexpr`, and `inline` lets many sources include them.
    static const State normal, enabled, disabled, inactive, open;
    static const State up, over, down, toggled, toggledOver, toggledDown;
    static const State normalWithPrompt, disabledWithPrompt;
    static const State hovered, selected;
    static const State uninitialized, loading, ready, invalid, refresh, empty;
};

inline constexpr State State::normal{"normal"};
inline constexpr State State::enabled{"enabled"};
inline constexpr State State::disabled{"disabled"};
inline constexpr State State::inactive{"inactive"};
inline constexpr State State::open{"open"};
inline constexpr State State::up{"up"};
inline constexpr State State::over{"over"};
inline constexpr State State::down{"down"};
inline constexpr State State::toggled{"toggled"};
inline constexpr State State::toggledOver{"toggledOver"};
inline constexpr State State::toggledDown{"toggledDown"};
inline constexpr State State::normalWithPrompt{"normalWithPrompt"};
inline constexpr State State::disabledWithPrompt{"disabledWithPrompt"};
inline constexpr State State::hovered{"hovered"};
inline constexpr State State::selected{"selected"};
inline constexpr State State::uninitialized{"uninitialized"};
inline constexpr State State::loading{"loading"};
inline constexpr State State::ready{"ready"};
inline constexpr State State::invalid{"invalid"};
inline constexpr State State::refresh{"refresh"};
// This state has the name "empty" and so converts to true, unlike `State{}`, which has no name.
inline constexpr State State::empty{"empty"};

} // namespace ry
