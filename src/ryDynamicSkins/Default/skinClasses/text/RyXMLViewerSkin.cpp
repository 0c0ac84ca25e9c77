/*
 * Draws a faint shadow near the top edge of a scrolling text while there is a border, and creates
 * the prompt only when a state first asks for it.
 */
#include "ryDynamicSkins/Default/skinClasses/text/RyXMLViewerSkin.h"

#include "ryToolkit/graphics/Rect.h"
#include "ryToolkit/text/Label.h"

namespace ry {

namespace {

constexpr Fill shadowFill{.color = 0x000000, .alpha = 0.12};
constexpr QRgb promptColor = 0xaaaaaa;

} // namespace

RyXMLViewerSkin::RyXMLViewerSkin()
    : _shadow(add<Rect>("shadow", With::left(1), With::right(1), With::top(1), With::height(2), With::fill(shadowFill)))
{
    addScroller();
}

void RyXMLViewerSkin::layOut(QSizeF size)
{
    _shadow->setVisible(hasBorder());
    ScrollingTextSkin::layOut(size);
}

void RyXMLViewerSkin::stateChanged()
{
    // The null test keeps a second prompt from being made when the state returns.
    if (isInPromptState() && !_promptDisplay) {
        _promptDisplay = make<Label>("promptDisplay", With::includeInLayout(false), Style::color(promptColor));
        invalidateProperties();
        partsAdded();
    }
    // Until the first prompt state there is nothing to include; afterwards the same prompt comes
    // and goes with the state.
    if (_promptDisplay)
        includeIn(*_promptDisplay, State::normalWithPrompt, State::disabledWithPrompt);
}

} // namespace ry
