#pragma once

#include "ryToolkit/styles/Style.h"

class QFont;

namespace ry {

class UIComponent;

/// The styles that decide the shape of a text. Fonts and metrics are cached, so measuring is cheap.
struct TextFormat {
    /// What the component's styles say.
    static TextFormat of(const UIComponent& component);

    /// It scales evenly, so a text takes the same room at every density. The size is rounded to whole pixels.
    QFont font() const;
    /// The width of the longest line, rounded up.
    qreal widthOf(const QString& text) const;
    /// The distance from one line to the next.
    qreal lineSpacing() const;

    bool operator==(const TextFormat&) const = default;

    QString family;
    qreal size = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool kerning = true;
    qreal letterSpacing = 0;
    qreal lineHeight = 1;
};

} // namespace ry
