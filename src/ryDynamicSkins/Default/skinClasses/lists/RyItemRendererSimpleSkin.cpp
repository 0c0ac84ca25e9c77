#include "ryDynamicSkins/Default/skinClasses/lists/RyItemRendererSimpleSkin.h"

#include "ryComponents/text/RyLabel.h"
#include "ryToolkit/graphics/Rect.h"

namespace ry {

namespace {

constexpr qreal sideMargin = 6; ///< Lines the rows of a drop-down up with the text above them.
constexpr qreal verticalMargin = 10; ///< Makes a row high enough for a finger.

const StyleKey<QRgb>& colorStyleOf(State state)
{
    if (state == State::down)
        return Style::pressedColor;
    if (state == State::hovered)
        return Style::hoveredColor;
    return state == State::selected ? Style::selectedColor : Style::backgroundColor;
}

} // namespace

RyItemRendererSimpleSkin::RyItemRendererSimpleSkin()
    : Skin(State::down)
    , _background(add<Rect>("bg", With::edges(0), With::fill(Fill{0xffffff})))
    , _label(add<RyLabel>("labelText", With::edges(0), With::padding(sideMargin, verticalMargin),
                          Style::verticalAlign(VerticalAlign::Middle), Style::maxDisplayedLines(1),
                          Style::dynamicBackgroundColor({})))
{
}

void RyItemRendererSimpleSkin::stateChanged()
{
    if (const QRgb color = styleOr(colorStyleOf(currentState())))
        _background->setFill(color);
}

void RyItemRendererSimpleSkin::styleChanged(const StyleChange& change)
{
    Skin::styleChanged(change);
    // A label translates only when it is told so itself.
    if (change.affects(Style::translation))
        _label->setStyle(Style::translation, styleOr(Style::translation));
}

} // namespace ry
