#include "ryDynamicSkins/Default/skinClasses/popUps/RyPopUpDataListSkin.h"

#include "ryComponents/indicators/RyLoadingIndicator.h"
#include "ryDynamicComponents/RyDCDataList.h"
#include "ryDynamicComponents/RyDCPager.h"

namespace ry {

namespace {

constexpr qreal widestBox = 40; ///< In multiples of the font size.

// In theme units. The first lets a page of ten rows fit a tablet.
constexpr qreal tableFontSize = 21;
constexpr qreal pagerFontSize = 30;
constexpr qreal indicatorPercent = 25;

} // namespace

RyPopUpDataListSkin::RyPopUpDataListSkin()
    : PopUpFrameSkin({.titleButton = true})
{
    auto* content = body()->add<Group>(With::fullWidth);
    auto* column = content->add<VGroup>(With::edges(0), With::gap(0));
    _dataList = column->add<RyDCDataList>("dataList", With::fullWidth, Style::dynamicFontSize(tableFontSize));
    _pager = column->add<RyDCPager>("pager", With::fullWidth, Style::dynamicFontSize(pagerFontSize));
    _pager->addEventListener(DisplayEvent::RESIZE, this, &RyPopUpDataListSkin::invalidateLayout);
    // It leaves the title bar free, since the dismiss button is the way out after a failed request.
    content->add<RyLoadingIndicator>("itemLoading", With::edges(0), With::visible(false))
        ->setIconSize(indicatorPercent);
}

void RyPopUpDataListSkin::layOut(QSizeF size)
{
    const QSizeF room = roomForBody();
    innerGroup()->setWidth(std::min(sizes().times(widestBox), room.width()));
    _dataList->setMaxHeight(std::max(0.0, room.height() - _pager->preferredSize(Axis::Vertical)));
    PopUpFrameSkin::layOut(size);
}

} // namespace ry
