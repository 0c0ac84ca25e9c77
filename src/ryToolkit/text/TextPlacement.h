#pragma once

#include "ryToolkit/styles/Style.h"

namespace ry {

class UIComponent;

/// The styles that decide where a text lies in its box. None of them changes its size.
struct TextPlacement {
    /// What the component's styles say.
    static TextPlacement of(const UIComponent& component);

    /// The text with the invisible mark before it that makes it run in the direction.
    QString directed(const QString& text) const;

    std::optional<TextDirection> direction; ///< Without one, the first letter decides.
    Qt::Alignment alignment; ///< Left, right or centred.
    qreal shareAbove = 0; ///< How much of the spare height lies above the text.
};

} // namespace ry
