#pragma once

#include "ryComponents/tables/RyItemRendererDataListCell.h"

namespace ry {

class Line;
class Rect;

/// What the cells of a table share: a background in the colour of the state, and a line towards the cell before. A
/// state without a colour, or with black, keeps the colour that there was.
class CellSkin : public SkinFor<RyItemRendererDataListCell> {
public:
    CellSkin();

protected:
    void layOut(QSizeF size) override;

private:
    QRgb colorOfState() const;
    bool isFirstInRow() const;

    Rect* _background;
    Line* _separator;
};

} // namespace ry
