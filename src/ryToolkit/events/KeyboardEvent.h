#pragma once

#include "ryPlatform/events/Event.h"

#include <QString>

namespace ry {

/// A hardware key. It bubbles from the element with the focus or, without one, from the stage's input root.
/// `preventDefault` keeps the key from that element's `handleKey` and from the platform.
class KeyboardEvent : public Event {
public:
    static constexpr EventType<KeyboardEvent> KEY_DOWN{"keyDown"};
    static constexpr EventType<KeyboardEvent> KEY_UP{"keyUp"};

    KeyboardEvent(EventType<KeyboardEvent> type, int key, QString text = {}, Qt::KeyboardModifiers modifiers = {})
        : Event(type.name, Bubbles::Yes)
        , key(key)
        , text(std::move(text))
        , modifiers(modifiers)
    {
    }

    bool isEnter() const { return key == Qt::Key_Return || key == Qt::Key_Enter; }
    bool isEscape() const { return key == Qt::Key_Escape; }

    int key; ///< A `Qt::Key`.
    QString text;
    Qt::KeyboardModifiers modifiers;
};

} // namespace ry
