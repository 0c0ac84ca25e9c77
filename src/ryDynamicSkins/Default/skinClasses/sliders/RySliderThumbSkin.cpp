/*
 * Fills the thumb with a single rectangle, which is coloured and rounded anew at each layout.
 */
#include "ryDynamicSkins/Default/skinClasses/sliders/RySliderThumbSkin.h"

#include "ryToolkit/graphics/Rect.h"

namespace ry {

RySliderThumbSkin::RySliderThumbSkin()
    : Skin(State::up)
    , _fill(add<Rect>("fill", With::edges(0)))
{
    dimWhenDisabled();
    configure(*this, With::minWidth(2), With::minHeight(21));
}

void RySliderThumbSkin::layOut(QSizeF size)
{
    _fill->setFill(styleOr(Style::color));
    // Half the shorter side turns a square of 32 by 32 into a circle, and gives a longer box round
    // ends.
    _fill->setRadius(std::min(size.width(), size.height()) / 2);
    Skin::layOut(size);
}

} // namespace ry
