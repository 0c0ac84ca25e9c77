/*
 * Creates a horizontal and a vertical line up front and shows one of them, chosen at each layout
 * by the proportions of the skin. It needs no axis, so one class serves both kinds of slider.
 */
#include "ryDynamicSkins/Default/skinClasses/sliders/RySliderTrackSkin.h"

#include "ryToolkit/display/With.h"
#include "ryToolkit/graphics/Line.h"

namespace ry {

namespace {

constexpr qreal minimumSide = 21;
// A middle grey shows on a white form and on a dark dialog alike.
constexpr Stroke stroke{.color = 0xa0a0a0, .weight = 4, .caps = Qt::RoundCap};

} // namespace

// Each line is inset at both ends by its weight of 4, which leaves room for the round caps that
// reach 2 beyond the ends.
RySliderTrackSkin::RySliderTrackSkin()
    : Skin(State::up)
    , _horizontal(add<Line>("horrizontal", With::stroke(stroke), With::left(stroke.weight), With::right(stroke.weight),
                            With::verticalCenter(0)))
    , _vertical(add<Line>("vertical", With::stroke(stroke), With::top(stroke.weight), With::bottom(stroke.weight),
                          With::horizontalCenter(0)))
{
    dimWhenDisabled();
    useChromeColor();
    configure(*this, With::minWidth(minimumSide), With::minHeight(minimumSide));
}

void RySliderTrackSkin::layOut(QSizeF size)
{
    // A square counts as horizontal, so exactly one line shows at any size.
    _horizontal->setVisible(size.width() >= size.height());
    _vertical->setVisible(!_horizontal->visible());
    Skin::layOut(size);
}

} // namespace ry
