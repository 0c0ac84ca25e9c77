/*
 * Keeps a header over a scrolling column of rows. Measuring gives the column's leading spacer the
 * header's height, and a scroll moves the header by the same offset.
 */
#include "ryComponents/tables/TableViewport.h"

#include "ryComponents/tables/DataTable.h"
#include "ryToolkit/display/Spacer.h"
#include "ryToolkit/layout/VGroup.h"

namespace ry {

TableViewport::TableViewport()
    : _container(add<VGroup>("container", With::fullSize, With::gap(-DataTable::rowOverlap)))
    , _contentOffset(_container->add<Spacer>("contentOffset"))
{
}

void TableViewport::setHeader(DisplayObject* header)
{
    if (DisplayObject* earlier = std::exchange(_header, header))
        earlier->discard();
    // The header raises itself under the pointer and lowers itself again, so the rows go below either depth.
    _container->setDepth(-1);
    addElement(header);
    header->setPercentWidth(100);
    // The spacer's height is worked out only in `measure`, so showing or hiding the header must
    // ask for a new one.
    header->addEventListener(DisplayEvent::SHOW, this, &TableViewport::invalidateSize);
    header->addEventListener(DisplayEvent::HIDE, this, &TableViewport::invalidateSize);
    // The viewport may already be scrolled, so the new header is placed now.
    scrollPositionChanged();
}

void TableViewport::measure()
{
    // Set before the base measures, so that the new height counts.
    _contentOffset->setHeight(_header && _header->visible() ? _header->preferredSize(Axis::Vertical) : 0);
    Group::measure();
}

void TableViewport::scrollPositionChanged()
{
    if (_header)
        _header->setLayoutPosition({0, verticalScrollPosition()});
}

} // namespace ry
