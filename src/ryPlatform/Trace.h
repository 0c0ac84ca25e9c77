#pragma once

#include <QString>

namespace ry {

/// Writes a diagnostic for developers to the logging category "qelvo". Users never see it. Safe on any thread.
void trace(const QString& text);

} // namespace ry
