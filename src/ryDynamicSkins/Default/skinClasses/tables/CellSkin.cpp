#include "ryDynamicSkins/Default/skinClasses/tables/CellSkin.h"

#include "ryToolkit/graphics/Line.h"
#include "ryToolkit/graphics/Rect.h"
#include "ryToolkit/layout/HGroup.h"

namespace ry {

namespace {

constexpr QRgb plainSeparatorColor = 0xcccccc;

} // namespace

CellSkin::CellSkin()
    : SkinFor(State::down)
    , _background(add<Rect>("backgroundFill", With::edges(0), With::fill(Fill{0xffffff})))
    , _separator(add<Line>("separator", With::left(0), With::top(0), With::bottom(0), With::width(0)))
{
    // What lies on the background must not paint one of its own.
    setStyle(Style::dynamicBackgroundColor, {});
}

void CellSkin::layOut(QSizeF size)
{
    if (const QRgb color = colorOfState())
        _background->setFill(color);
    // Columns are fractions of a pixel wide, and rounding must not open a gap between two of them.
    _background->setLeft(isFirstInRow() ? 0 : -1);
    _separator->setStroke(styleOr(Style::borderColor, plainSeparatorColor), 1);
    _separator->setVisible(!isIn(State::down, State::hovered) && !isFirstInRow());
    SkinFor::layOut(size);
}

QRgb CellSkin::colorOfState() const
{
    if (isIn(State::hovered))
        return styleOr(Style::hoveredColor);
    if (isIn(State::down))
        return styleOr(Style::pressedColor);
    if (isIn(State::selected))
        return styleOr(Style::selectedColor);
    if (isIn(State::disabled))
        return styleOr(Style::disabledColor);
    const QRgb rowColor = styleOr(Style::listColor);
    return rowColor != 0 ? rowColor : styleOr(Style::backgroundColor);
}

bool CellSkin::isFirstInRow() const
{
    const auto* row = dynamic_cast<const HGroup*>(hostComponent()->parentElement());
    return row && row->elementAt(0) == hostComponent();
}

} // namespace ry
