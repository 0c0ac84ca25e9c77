#pragma once

#include "ryDynamicSkins/Default/skinClasses/popUps/PopUpFrameSkin.h"

namespace ry {

/// The table over its pager. The box keeps its size from page to page; on a small screen the table scrolls, so that its
/// text is not scaled down.
class RyPopUpDataListSkin : public PopUpFrameSkin {
public:
    RyPopUpDataListSkin();

protected:
    void layOut(QSizeF size) override;

private:
    UIComponent* _dataList;
    UIComponent* _pager;
};

} // namespace ry
