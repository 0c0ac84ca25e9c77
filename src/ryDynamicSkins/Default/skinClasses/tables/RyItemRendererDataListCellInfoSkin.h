#pragma once

#include "ryDynamicSkins/Default/skinClasses/tables/CellSkin.h"

namespace ry {

class RyButton;

/// The information button, which dispatches a bubbling `OPEN_INFO`. In a blocked row the sign for that shows through
/// it.
class RyItemRendererDataListCellInfoSkin : public CellSkin {
public:
    RyItemRendererDataListCellInfoSkin();

protected:
    void layOut(QSizeF size) override;

private:
    bool isInBlankRow() const;

    RyIconImage* _blockIcon;
    RyButton* _infoButton;
};

} // namespace ry
