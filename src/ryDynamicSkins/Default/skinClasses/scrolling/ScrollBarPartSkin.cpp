/*
 * Paints one box over the whole part. Its alpha, fill and border are read from the host's styles
 * at each layout, so a press shows here only when a layout follows it.
 */
#include "ryDynamicSkins/Default/skinClasses/scrolling/ScrollBarPartSkin.h"

#include "ryToolkit/graphics/Rect.h"

namespace ry {

ScrollBarPartSkin::ScrollBarPartSkin()
    : Skin(State::up)
    , _bg(add<Rect>("bg", With::edges(0)))
{
}

void ScrollBarPartSkin::layOut(QSizeF size)
{
    const bool down = isIn(State::down);
    _bg->setAlpha(styleOr(Style::alphaBackground, 1));
    _bg->setFill(styleOr(down ? Style::colorDown : Style::colorUp));
    _bg->setStroke(styleOr(down ? Style::colorBorderDown : Style::colorBorder));
    Skin::layOut(size);
}

} // namespace ry
