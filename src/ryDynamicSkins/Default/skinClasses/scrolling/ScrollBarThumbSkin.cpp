/*
 * Draws the thumb as a rounded rectangle inset from its edges. In touch mode the inset on the
 * inner side grows until a thin strip is left, and the icon is hidden.
 */
#include "ryDynamicSkins/Default/skinClasses/scrolling/ScrollBarThumbSkin.h"

#include "ryComponents/images/RyIconImage.h"
#include "ryToolkit/graphics/Rect.h"
#include "ryToolkit/layout/Geometry.h"

namespace ry {

namespace {

constexpr qreal margin = 3;
constexpr qreal radius = 3;
constexpr qreal slimThickness = 6;

} // namespace

ScrollBarThumbSkin::ScrollBarThumbSkin(Axis axis)
    : Skin(State::up)
    , _axis(axis)
    , _fill(add<Rect>(With::radius(radius)))
    , _icon(add<RyIconImage>(axis == Axis::Vertical ? "icon" : "", With::edges(0)))
{
}

void ScrollBarThumbSkin::layOut(QSizeF size)
{
    const bool slim = style(Style::interactionMode) == InteractionMode::Touch;
    // Only the inset across the bar differs with touch: for a thumb 15 thick it is 15 - 3 - 6 = 6,
    // which leaves a strip of 6 and the margin of 3.
    const QPointF start = geometry::oriented<QPointF>(
        _axis, margin, slim ? geometry::across(_axis, size) - margin - slimThickness : margin);
    // A slim thumb less than 9 thick would get a negative inset. It stops at 0, and the strip gets
    // thinner instead.
    _fill->setEdges(std::max(0.0, start.x()), std::max(0.0, start.y()), margin, margin);
    _fill->setFill(styleOr(isIn(State::down) ? Style::colorDown : Style::colorUp));
    _icon->setVisible(!slim);
    Skin::layOut(size);
}

} // namespace ry
