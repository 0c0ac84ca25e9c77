#pragma once

#include "ryCommonLibrary/tools/RowObject.h"
#include "ryPlatform/xml/XML.h"

namespace ry::rows {

/// An element of that name with a child for each child of the template, holding the row's top-level field of the same
/// name. A field that is missing or null gives an empty child.
XML recordOf(const RowObject& row, const XML& recordTemplate, const QString& name);

/// The structure for the information dialog: a copy of the template in which each child, named by a dotted path, has
/// its text as the attribute `label` and the row's value as its text.
XML informationOn(const RowObject& row, const XML& infoTemplate);

} // namespace ry::rows
