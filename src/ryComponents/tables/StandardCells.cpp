/*
 * Each constructor only writes starting styles, from the base class down, so a later one replaces
 * what it sets again and keeps the rest.
 */
#include "ryComponents/tables/StandardCells.h"

namespace ry {

HeaderCell::HeaderCell()
{
    configure(*this, With::fullHeight, Style::dynamicBorderColor("listColorBorder"),
              Style::dynamicBackgroundColor("listColorHeaderItem"), Style::fontWeight(FontWeight::Bold));
}

DataCell::DataCell()
{
    setManualStates(true);
    configure(*this, With::fullHeight, Style::dynamicBorderColor("listColorBorder"),
              Style::dynamicAlternateBackgroundColors({"listColorCellItem1", "listColorCellItem2"}),
              Style::dynamicHoveredColor("listColorHover"), Style::dynamicPressedColor("listColorDown"),
              Style::dynamicSelectedColor("listColorSelect"), Style::dynamicDisabledColor("listColorDisabled"),
              Style::fontWeight(FontWeight::Normal));
}

InfoCell::InfoCell()
{
    // This runs after the DataCell constructor and writes only `dynamicSkin`, so the alternating,
    // hover and selection keys stay.
    setDynamicSkin("RyItemRendererDataListCellInfoSkin");
}

} // namespace ry
