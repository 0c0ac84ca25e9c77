/*
 * Puts a table viewport into a scroller and supplies the renderers for its header and its data
 * rows. The header is one row object made here, while data rows are registered as a factory under
 * the name "rowRenderer", to be created from their class.
 */
#include "ryDynamicSkins/Default/skinClasses/fields/RyDCDataListSkin.h"

#include "ryComponents/scrolling/RyScroller.h"
#include "ryComponents/tables/RyItemRendererDataList.h"
#include "ryComponents/tables/StandardCells.h"
#include "ryComponents/tables/TableViewport.h"

namespace ry {

namespace {

using Cell = RyItemRendererDataListCell;

class RyDCDataListSkinInnerClass0 : public HeaderCell {};
class RyDCDataListSkinInnerClass1InnerClass0 : public DataCell {};
class RyDCDataListSkinInnerClass1InnerClass1 : public InfoCell {};

/// A data row.
class RyDCDataListSkinInnerClass1 : public RyItemRendererDataList {
public:
    RyDCDataListSkinInnerClass1()
    {
        // Both renderers are given as classes, not as cells, so a row can make its own cells from
        // them.
        labelRenderer = Class<Cell>::of<RyDCDataListSkinInnerClass1InnerClass0>();
        infoRenderer = Class<Cell>::of<RyDCDataListSkinInnerClass1InnerClass1>();
        configure(*this, With::fullWidth, Style::dynamicBorderColor("listColorBorder"),
                  Style::dynamicHoveredColor("listColorBorderHighlighted"),
                  Style::dynamicPressedColor("listColorBorderHighlighted"));
    }
};

} // namespace

RyDCDataListSkin::RyDCDataListSkin()
{
    auto* mainGroup = add<RyScroller>("scroller", With::edges(0))->addViewport<TableViewport>("mainGroup");
    // Made but not added as an ordinary child: the viewport receives it through setHeader.
    auto* header = mainGroup->make<RyItemRendererDataList>("headerRow", Style::dynamicBorderColor("listColorBorder"));
    // The header gets a label renderer of its own and, unlike a data row, sets no info renderer
    // here.
    header->labelRenderer = Class<Cell>::of<RyDCDataListSkinInnerClass0>();
    mainGroup->setHeader(header);
    addFactory<RyDCDataListSkinInnerClass1>("rowRenderer");
}

} // namespace ry
