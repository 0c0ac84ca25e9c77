#pragma once

#include "ryDynamicSkins/Default/skinClasses/tables/CellSkin.h"

namespace ry {

/// One line of text and the sort arrow, both sized from the text's font. A tap dispatches a bubbling `Event::SELECT`.
class RyItemRendererDataListCellDefaultSkin : public CellSkin {
public:
    RyItemRendererDataListCellDefaultSkin();

protected:
    void stateChanged() override { followFontSize(); }
    void layOut(QSizeF size) override;

private:
    void followFontSize();

    RyLabel* _label;
    RyIconImage* _arrow;
};

} // namespace ry
