#pragma once

#include "ryPlatform/xml/XML.h"

#include <QLatin1String>

namespace ry {

/// One column of a table.
struct DataColumn {
    /// The titles of the two marker columns, which show no value and do not sort.
    static constexpr QLatin1String selectionMarker{"SELECTION"};
    static constexpr QLatin1String infoMarker{"INFO"};

    /// Reads `<owner.name percentWidth="20" maxLines="1" translation="true">OWNER</owner.name>`, without the date
    /// flags.
    static DataColumn of(const XML& element);
    static DataColumn marker(QLatin1String title) { return {.labelField = title}; }

    QString dataField; ///< The dotted path of the value in a row object, and what the column sorts by.
    QString labelField; ///< The title.
    qreal percentWidth = 0; ///< The column's weight in sharing out the width.
    int maxLines = 0;
    bool translation = false; ///< Whether values are translated, and timestamps shown as dates.
    bool dayVisible = false;
    bool timeVisible = false;
    qreal minWidth = 0; ///< What the widest cell needs. The width pass writes it.
};

/// The header and all rows of a table share one list. A row keeps its cells for as long as it is given the same one.
using DataColumns = std::shared_ptr<std::vector<DataColumn>>;

} // namespace ry
