#pragma once

#include "ryToolkit/qml/QmlItem.h"
#include "ryToolkit/text/TextFormat.h"

namespace ry {

/// Qt Quick's `Text`, always as plain text and broken only where the text says so.
class TextItem : public QmlItem {
public:
    explicit TextItem(QQuickItem& parent);

    void setText(const QString& text) { set("text", text); }
    void setFormat(const TextFormat& format);
    void setColor(QRgb color);
    void setAlignment(Qt::Alignment alignment) { set("horizontalAlignment", static_cast<int>(alignment)); }

private:
    TextFormat _format;
};

} // namespace ry
