/*
 * Puts an icon over the box that the base skin paints, and takes the icon's colour and rotation
 * from the host's styles again at each layout.
 */
#include "ryDynamicSkins/Default/skinClasses/scrolling/RyScrollBarButtonSkin.h"

#include "ryComponents/images/RyIconImage.h"

namespace ry {

namespace {

constexpr qreal iconScale = 0.55;

} // namespace

RyScrollBarButtonSkin::RyScrollBarButtonSkin()
    : _buttonIcon(add<RyIconImage>("buttonIcon", With::edges(0), Style::iconScale(iconScale), Style::dynamicColor("")))
{
}

void RyScrollBarButtonSkin::layOut(QSizeF size)
{
    _buttonIcon->setStyle(Style::color, styleOr(isIn(State::down) ? Style::colorContentDown : Style::color));
    _buttonIcon->setIconRotation(styleOr(Style::iconRotation));
    // The base paints the box from the same pressed state, so icon and box change together.
    ScrollBarPartSkin::layOut(size);
}

} // namespace ry
