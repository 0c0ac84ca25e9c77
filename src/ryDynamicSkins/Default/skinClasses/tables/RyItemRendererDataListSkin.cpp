/*
 * Provides a container without gaps for the cells, which are not added here, and a line along the
 * top and the bottom of the row. Both lines get the same colour at each layout.
 */
#include "ryDynamicSkins/Default/skinClasses/tables/RyItemRendererDataListSkin.h"

#include "ryToolkit/graphics/Line.h"
#include "ryToolkit/layout/HGroup.h"

namespace ry {

namespace {

constexpr qreal lineWeight = 1;
constexpr QRgb plainLineColor = 0xcccccc;

} // namespace

RyItemRendererDataListSkin::RyItemRendererDataListSkin()
    : Skin(State::down)
{
    add<HGroup>("container", With::edges(0), With::gap(0));
    _topLine = add<Line>("topStroke", With::left(0), With::right(0), With::top(0), With::height(0));
    // Lifted from the lower edge by the weight of its stroke, as the line itself has no height.
    _bottomLine = add<Line>("bottomStroke", With::left(0), With::right(0), With::bottom(lineWeight), With::height(0));
}

void RyItemRendererDataListSkin::layOut(QSizeF size)
{
    QRgb color = styleOr(Style::borderColor, plainLineColor);
    // Down wins where both states hold. A state without a colour of its own keeps the border
    // colour found above.
    if (isIn(State::down, State::hovered))
        color = styleOr(isIn(State::down) ? Style::pressedColor : Style::hoveredColor, color);
    _topLine->setStroke(color, lineWeight);
    _bottomLine->setStroke(color, lineWeight);
    Skin::layOut(size);
}

} // namespace ry
