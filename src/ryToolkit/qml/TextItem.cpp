/*
 * Shows plain text through a QML `Text`, passing format and colour on as properties.
 */
#include "ryToolkit/qml/TextItem.h"

#include <QColor>
#include <QFont>

namespace ry {

TextItem::TextItem(QQuickItem& parent)
    : QmlItem(QByteArrayLiteral("import QtQuick\nText { textFormat: Text.PlainText }"), &parent)
{
}

void TextItem::setFormat(const TextFormat& format)
{
    // Stores the new format and compares the former one, so an unchanged format sets nothing.
    if (std::exchange(_format, format) == format)
        return;
    set("font", format.font());
    set("lineHeight", format.lineHeight);
}

void TextItem::setColor(QRgb color)
{
    set("color", QColor::fromRgb(color));
}

} // namespace ry
