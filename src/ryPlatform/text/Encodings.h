#pragma once

#include <QString>

namespace ry {

/// The bytes of a file or an answer as text. They are UTF-8 unless a byte-order mark, which is left out, says
/// otherwise.
QString decodeText(QByteArrayView bytes);

/// Writes "%25" for each percent sign of a URL that begins no escape, so that it stands for itself.
QString escapeStrayPercents(QString url);

} // namespace ry
