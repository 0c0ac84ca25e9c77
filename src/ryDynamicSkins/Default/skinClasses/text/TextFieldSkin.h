#pragma once

#include "ryToolkit/skins/Skin.h"

namespace ry {

class EditableText;
class Label;
class Rect;

/// What the skins of the text fields share: a background, a border, the text and a prompt over it, laid out from the
/// host's border styles. It hands the host's padding on to the text and the prompt.
class TextFieldSkin : public Skin {
protected:
    TextFieldSkin();

    /// Adds the text, with that id, to the skin or to something within it.
    void addTextDisplay(DisplayObject& container);
    /// Adds a themed prompt, on top.
    void addPrompt();
    bool isInPromptState() const { return isIn(State::normalWithPrompt, State::disabledWithPrompt); }

    bool hasBorder() const { return styleOr(Style::borderVisible); }
    /// How wide the border is when it shows, and how far within that the text begins.
    virtual qreal borderWeight() const { return styleOr(Style::borderWeight); }
    virtual qreal textMargin() const;
    /// Where the prompt lies while there is no border.
    virtual QRectF borderlessPromptBox(QSizeF size) const { return {{}, size}; }

    void commitProperties() override;
    void layOut(QSizeF size) override;
    void styleChanged(const StyleChange& change) override;
    void stateChanged() override;

    Rect* _background;
    Rect* _border;
    EditableText* _textDisplay = nullptr;
    Label* _promptDisplay = nullptr;
};

} // namespace ry
