#pragma once

#include "ryComponents/tables/RyItemRendererDataListCell.h"

namespace ry {

// The three kinds of cell in a table. They differ only in the theme keys that they start with.

/// A bold title.
class HeaderCell : public RyItemRendererDataListCell {
public:
    HeaderCell();
};

/// A value, on a colour that alternates from row to row. It shows the state of its row.
class DataCell : public RyItemRendererDataListCell {
public:
    DataCell();
};

/// The button that asks for a row's information.
class InfoCell : public DataCell {
public:
    InfoCell();
};

} // namespace ry
