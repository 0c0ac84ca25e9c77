/*
 * Arranges tiles of one common size in a grid. measure() has to name a height before the width is
 * known, so it uses the column count of the last layout. layOut() works out how many columns fit
 * and, when that number changes, invalidates the size so that the height can follow.
 */
#include "ryToolkit/layout/TileGroup.h"

#include "ryToolkit/layout/Geometry.h"

namespace ry {

void TileGroup::setGap(qreal gap)
{
    if (std::exchange(_gap, gap) != gap)
        invalidateSize();
}

void TileGroup::setRequestedColumnCount(int count)
{
    if (std::exchange(_requestedColumnCount, count) != count)
        invalidateSize();
}

void TileGroup::setColumnWidth(Length width)
{
    if (std::exchange(_columnWidth, width) != width)
        invalidateSize();
}

void TileGroup::setRowHeight(Length height)
{
    if (std::exchange(_rowHeight, height) != height)
        invalidateSize();
}

void TileGroup::measure()
{
    const Elements tiles = layoutElements();
    const int count = static_cast<int>(tiles.size());
    const QSizeF tile = tileSize(tiles);
    const bool isFixed = _requestedColumnCount > 0;
    // Ten tiles wish for 4 columns, which makes 3 rows.
    const int wishedColumns = isFixed ? _requestedColumnCount : static_cast<int>(std::ceil(std::sqrt(count)));

    // The height is that of the columns that there is room for, which only a layout finds out.
    const qreal width = gridSize(tile, count, wishedColumns).width();
    const qreal height = gridSize(tile, count, isFixed || _columnCount == 0 ? wishedColumns : _columnCount).height();
    // A free column count can shrink to a single column; a requested one keeps its full width.
    const QSizeF minimum(isFixed ? width : gridSize(tile, count, 1).width(), height);
    setMeasuredSize(geometry::roundedUp({width, height}),
                    clipAndEnableScrolling() ? QSizeF(0, 0) : geometry::roundedUp(minimum));
}

void TileGroup::layOut(QSizeF size)
{
    const Elements tiles = layoutElements();
    const int count = static_cast<int>(tiles.size());
    const QSizeF tile = tileSize(tiles);
    const QMarginsF margins = padding();
    const QSizeF pitch = tile + QSizeF(_gap, _gap);

    // The last column needs no gap after it, so one gap is added to the room: 162 with tiles of 50
    // and a gap of 6 gives 168 / 56 = 3 columns. A pitch of 0 would divide by zero.
    const qreal fitting = pitch.width() > 0 ? (size.shrunkBy(margins).width() + _gap) / pitch.width() : count;
    // At least one column is needed because the loop below divides by the count.
    const int columns = _requestedColumnCount > 0 ? _requestedColumnCount
                                                  : std::max(1, static_cast<int>(std::min<qreal>(fitting, count)));
    if (std::exchange(_columnCount, columns) != columns)
        invalidateSize();

    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        const QPointF corner(margins.left() + i % columns * pitch.width(), margins.top() + row * pitch.height());
        tiles[i]->setLayoutBounds({corner, tile});
    }
    setContentSize(gridSize(tile, count, columns));
}

// Width and height may come from different tiles, and a set column width or row height replaces
// its own dimension only.
QSizeF TileGroup::tileSize(const Elements& tiles) const
{
    QSizeF largest(0, 0);
    for (const DisplayObject* tile : tiles)
        largest = largest.expandedTo(tile->preferredSize());
    return {_columnWidth.value_or(largest.width()), _rowHeight.value_or(largest.height())};
}

QSizeF TileGroup::gridSize(QSizeF tile, int tileCount, int columns) const
{
    // Without tiles the wished column count can be 0, which would divide by zero below.
    if (tileCount == 0)
        return QSizeF(0, 0).grownBy(padding());
    // Rounds up, so 7 tiles in 3 columns take 9 / 3 = 3 rows.
    const int rows = (tileCount + columns - 1) / columns;
    return QSizeF(columns * (tile.width() + _gap) - _gap, rows * (tile.height() + _gap) - _gap).grownBy(padding());
}

} // namespace ry
