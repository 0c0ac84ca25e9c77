#pragma once

#include "ryCommonLibrary/tools/RowObject.h"

namespace ry::rows {

/// Puts rows in the order of the value at a dotted path, as a reader expects it: numbers, and texts that hold one, by
/// size; timestamps such as "2024-03-09T14:05:00+0100" by their moment; other texts alphabetically, whatever their
/// case, with the digits in them read as numbers. Rows without the value come first, then numbers, timestamps and
/// texts. Rows of equal values keep their order, and descending turns the whole order round.
void sortBy(QJsonArray& rows, const QString& path, bool descending);

} // namespace ry::rows
