/*
 * Decodes bytes by their byte-order mark and escapes percent signs that two hexadecimal digits do
 * not follow.
 */
#include "ryPlatform/text/Encodings.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace ry {

QString decodeText(QByteArrayView bytes)
{
    return QStringDecoder(QStringConverter::encodingForData(bytes).value_or(QStringConverter::Utf8))(bytes);
}

QString escapeStrayPercents(QString url)
{
    static const QRegularExpression strayPercent(QStringLiteral("%(?![0-9A-Fa-f]{2})"));
    // `50%&a=%20` becomes `50%25&a=%20`.
    return url.replace(strayPercent, QStringLiteral("%25"));
}

} // namespace ry
