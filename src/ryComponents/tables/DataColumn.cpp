/*
 * Turns an XML element into a column, with the tag name as the value's path, the text as the title
 * and a negative width taken as 0.
 */
#include "ryComponents/tables/DataColumn.h"

namespace ry {

DataColumn DataColumn::of(const XML& element)
{
    return {
        .dataField = element.name(),
        .labelField = element.text(),
        .percentWidth = static_cast<qreal>(std::max(0, element.intAttribute("percentWidth"))),
        .maxLines = element.intAttribute("maxLines"),
        .translation = element.flag("translation"),
    };
}

} // namespace ry
