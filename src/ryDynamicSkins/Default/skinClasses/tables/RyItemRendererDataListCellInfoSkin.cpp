/*
 * Stacks a sign for a blocked row and an information button in the same square, sized from the
 * height of the cell at each layout. The state of the cell decides which of them can be seen. A
 * click on the button goes out as a bubbling event, so a parent can listen for all its cells at
 * once.
 */
#include "ryDynamicSkins/Default/skinClasses/tables/RyItemRendererDataListCellInfoSkin.h"

#include "ryComponents/buttons/RyButton.h"
#include "ryComponents/tables/RyItemRendererDataList.h"

namespace ry {

namespace {

// As shares of the cell's height.
constexpr qreal marginShare = 0.2;
// With the margin of 0.2 above it, 0.6 leaves another 0.2 below, which centres the square
// vertically.
constexpr qreal iconShare = 0.6;

} // namespace

RyItemRendererDataListCellInfoSkin::RyItemRendererDataListCellInfoSkin()
    // Both follow the height of the cell, and so must have no say in it.
    : _blockIcon(add<RyIconImage>("blockIcon", With::includeInLayout(false), Style::iconScale(1),
                                  Style::dynamicIcon("DataList_Blocked"),
                                  Style::dynamicColor("listColorInfoDisabledBackground")))
    , _infoButton(add<RyButton>(
          "infoButton", With::includeInLayout(false), Style::dynamicIcon("UI_Info"),
          Style::dynamicColor("listColorInfo"), Style::dynamicColorContentDown("listColorInfoContentDown"),
          Style::dynamicColorUp("listColorInfoUp"), Style::dynamicColorDown("listColorInfoDown"),
          Style::dynamicColorBorder("listColorInfoBorder"), Style::dynamicColorBorderDown("listColorInfoBorderDown")))
{
    _infoButton->addEventListener(MouseEvent::CLICK, this,
                                  [this] { dispatchEvent(RyItemRendererDataListCell::OPEN_INFO, Bubbles::Yes); });
}

void RyItemRendererDataListCellInfoSkin::layOut(QSizeF size)
{
    const qreal side = iconShare * size.height();
    // In a cell 100 wide and 40 high the side is 24, the left edge 38 and the top 8.
    const QRectF square((size.width() - side) / 2, marginShare * size.height(), side, side);
    _blockIcon->setLayoutBounds(square);
    _blockIcon->setVisible(isIn(State::disabled));
    _infoButton->setLayoutBounds(square);
    // A disabled cell makes the button transparent rather than invisible, which uncovers the sign
    // in the same square. Visibility is left to the test for a blank row.
    _infoButton->setAlpha(isIn(State::disabled) ? 0 : 1);
    _infoButton->setVisible(!isInBlankRow());
    CellSkin::layOut(size);
}

// Walks up from this skin to the nearest row renderer, and takes the row as blank if that renderer
// has its mouse input turned off. Without such a parent the answer is false, and the button stays
// visible.
bool RyItemRendererDataListCellInfoSkin::isInBlankRow() const
{
    for (const DisplayObject* element = this; element; element = element->parentElement()) {
        if (dynamic_cast<const RyItemRendererDataList*>(element))
            return !element->mouseEnabled();
    }
    return false;
}

} // namespace ry
