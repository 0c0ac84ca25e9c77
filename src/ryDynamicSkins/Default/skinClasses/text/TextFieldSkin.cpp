/*
 * Keeps a text field's background, border, text and optional prompt in step with the host's styles
 * and state. A derived constructor must call addTextDisplay(), because committing and laying out
 * use the text unchecked, whereas the prompt may stay null. Padding is handed on during the
 * commit, and positions and border strokes are set during layout.
 */
#include "ryDynamicSkins/Default/skinClasses/text/TextFieldSkin.h"

#include "ryComponents/text/RyLabel.h"
#include "ryToolkit/graphics/Rect.h"
#include "ryToolkit/text/EditableText.h"

namespace ry {

TextFieldSkin::TextFieldSkin()
    : Skin(State::normal)
    , _background(add<Rect>("background", With::fill(Fill{0xffffff})))
    , _border(add<Rect>("border", With::edges(0)))
{
    dimWhenDisabled();
}

void TextFieldSkin::addTextDisplay(DisplayObject& container)
{
    // The distances of the usual border, so that the first measurement holds.
    _textDisplay = container.add<EditableText>("textDisplay", With::edges(1 + textMargin()));
    leaveOutOfCapture(*_textDisplay);
}

// The prompt starts hidden; stateChanged() shows it once the skin enters a prompt state.
void TextFieldSkin::addPrompt()
{
    _promptDisplay = add<RyLabel>("promptDisplay", With::shown(false), Style::dynamicColor("textInputColorPromt"),
                                  Style::dynamicBackgroundColor(""), Style::maxDisplayedLines(1));
}

qreal TextFieldSkin::textMargin() const
{
    return 5;
}

void TextFieldSkin::commitProperties()
{
    Skin::commitProperties();
    // The prompt lies nearer the edge than the text. Unless the host says otherwise, its padding makes up for that.
    const qreal promptPadding = hasBorder() ? textMargin() : 0;
    // With a border of 1 and a margin of 5, the text begins at 6, and the prompt's box at 1 plus
    // its default padding of 5 comes to the same.
    for (const auto* padding : {&Style::paddingLeft, &Style::paddingTop, &Style::paddingRight, &Style::paddingBottom}) {
        _textDisplay->copyStyle(*padding, *this);
        if (_promptDisplay)
            _promptDisplay->setStyle(*padding, styleOr(*padding, promptPadding));
    }
}

void TextFieldSkin::layOut(QSizeF size)
{
    const qreal inset = hasBorder() ? borderWeight() : 0;
    _border->setVisible(hasBorder());
    _border->setStroke(styleOr(Style::borderColor), borderWeight(), styleOr(Style::borderAlpha, 1));
    _background->setEdges(inset);
    _textDisplay->setEdges(hasBorder() ? inset + textMargin() : 0);
    if (_promptDisplay)
        _promptDisplay->setLayoutBounds(hasBorder() ? QRectF({1, 1}, size - QSizeF(2, 2)) : borderlessPromptBox(size));
    Skin::layOut(size);
}

void TextFieldSkin::styleChanged(const StyleChange& change)
{
    Skin::styleChanged(change);
    // These styles are read in commitProperties(), here or in a derived skin, so a change needs
    // another commit. borderVisible is among them because the prompt's default padding depends on
    // it.
    if (change.affects(Style::paddingLeft, Style::paddingTop, Style::paddingRight, Style::paddingBottom,
                       Style::lineBreak, Style::verticalAlign, Style::borderVisible))
        invalidateProperties();
}

void TextFieldSkin::stateChanged()
{
    if (_promptDisplay)
        _promptDisplay->setVisible(isInPromptState());
}

} // namespace ry
