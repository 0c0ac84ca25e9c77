#pragma once

#include <QJsonArray>
#include <QJsonObject>

#include <optional>

namespace ry {

/// One record of a list, such as an option or a table row: named fields that hold texts, numbers or further objects.
using RowObject = QJsonObject;

namespace rows {

/// False for a value that is missing, null, false, 0 or the empty text.
bool isSet(const QJsonValue& value);

/// A value as the user reads it: 7 is "7", null is "", a list is its entries between commas and an object its JSON.
QString toText(const QJsonValue& value);

/// Follows a path such as "owner.address.city". A segment that finds nothing set is passed over, and the next one looks
/// in the same place. The result is what the last segment finds, provided that it is set.
std::optional<QJsonValue> valueAt(const QJsonValue& row, QStringView path);
/// The same as text, and "" for nothing.
QString textAt(const QJsonValue& row, QStringView path);

/// The entries that are objects, in their order.
QJsonArray objectsOf(const QJsonArray& entries);

} // namespace rows

} // namespace ry
