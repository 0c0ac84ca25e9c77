/*
 * Sends the text, unquoted and unescaped, to a category built on first use.
 */
#include "ryPlatform/Trace.h"

#include <QLoggingCategory>

namespace ry {

void trace(const QString& text)
{
    static const QLoggingCategory category("qelvo");
    qCInfo(category).noquote() << text;
}

} // namespace ry
