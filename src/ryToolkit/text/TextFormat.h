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

    QString family; ///< One name, or several between commas of which the first that exists is used.
    qreal size = 0;
    bool bold = false;
    bool italic = false;
    TextDecoration decoration = TextDecoration::None;
    TextCase textCase = TextCase::AsWritten;
    bool kerning = true;
    qreal letterSpacing = 0;
    qreal wordSpacing = 0;
    qreal lineHeight = 1;
};

} // namespace ry
