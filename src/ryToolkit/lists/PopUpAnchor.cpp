#include "ryToolkit/lists/PopUpAnchor.h"

#include "ryToolkit/stage/Stage.h"

#include <algorithm>

namespace ry {

PopUpAnchor::PopUpAnchor()
    : _popUp(add<Group>(With::floating(true)))
{
    setMouseEnabled(false);
    // A floating element does not tell its parent when it would like another size.
    _popUp->addEventListener(DisplayEvent::UPDATE_COMPLETE, this, &PopUpAnchor::place);
}

void PopUpAnchor::arrived()
{
    UIComponent::arrived();
    invalidateLayout();
}

void PopUpAnchor::layOut(QSizeF)
{
    place();
}

void PopUpAnchor::place()
{
    if (!stage())
        return;
    const QRectF room(mapFromStage({0, 0}), mapFromStage({stage()->width(), stage()->height()}));
    const QSizeF wanted = _popUp->preferredSize();

    const qreal roomBelow = room.bottom() - height();
    const qreal roomAbove = -room.top();
    const bool hangsBelow = wanted.height() <= roomBelow || roomBelow >= roomAbove;
    const QSizeF size = wanted.expandedTo({width(), 0}).boundedTo({room.width(), hangsBelow ? roomBelow : roomAbove});

    // What is too wide to begin at the box's left edge ends at its right edge.
    const qreal aligned = size.width() <= room.right() ? 0 : std::min(width(), room.right()) - size.width();
    const qreal left = std::max(room.left(), aligned);
    _popUp->setLayoutBounds({QPointF(left, hangsBelow ? height() : -size.height()), size.expandedTo({0, 0})});
}

} // namespace ry
