#pragma once

#include "ryToolkit/layout/Group.h"

namespace ry {

/// Lays its elements out row by row within its padding, each filling a tile as large as the largest of them.
class TileGroup : public Group {
public:
    qreal gap() const { return _gap; }
    void setGap(qreal gap);
    /// With 0 columns, as at first, there are as many as fit; a group whose width is free asks for about a square.
    void setRequestedColumnCount(int count);
    void setColumnWidth(Length width);
    void setRowHeight(Length height);

    /// As of the last layout.
    int columnCount() const { return _columnCount; }

protected:
    void measure() override;
    void layOut(QSizeF size) override;

private:
    QSizeF tileSize(const Elements& tiles) const;
    QSizeF gridSize(QSizeF tile, int tileCount, int columns) const;

    qreal _gap = 6;
    Length _columnWidth;
    Length _rowHeight;
    int _requestedColumnCount = 0;
    int _columnCount = 0;
};

} // namespace ry
