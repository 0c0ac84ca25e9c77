#pragma once

#include "ryComponents/lists/RyItemRendererSimple.h"
#include "ryToolkit/lists/List.h"

namespace ry::test {

constexpr QRgb plainRowColor = 0xffffff;
constexpr QRgb selectedRowColor = 0xeeb636;

/// "Item 0", "Item 1" and so on.
inline QJsonArray numberedItems(int count)
{
    QJsonArray items;
    for (int index = 0; index < count; ++index)
        items.append(QString("Item %1").arg(index));
    return items;
}

/// Null while the row is out of view.
inline RyItemRendererSimple* rowOf(const List* list, int index)
{
    return static_cast<RyItemRendererSimple*>(list->dataGroup->rendererAt(index));
}

} // namespace ry::test
