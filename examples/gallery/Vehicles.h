#pragma once

#include "ryPlatform/xml/XML.h"

#include <QJsonArray>

namespace ry::gallery {

/// Invented rows, some late and some blocked.
QJsonArray vehicles(int count);
/// The structure of a table for those rows.
XML vehicleTable();

} // namespace ry::gallery
