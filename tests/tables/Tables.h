#pragma once

#include "ryComponents/tables/DataTable.h"
#include "support/Shell.h"

namespace ry::test {

inline XML parsed(const QString& markup)
{
    return *XML::parse(markup);
}

/// Rows such as {"id": 7, "plate": "P-7", "owner": {"name": "Owner 7"}}.
inline QJsonArray vehicles(int count, int firstId = 0)
{
    QJsonArray rows;
    for (int id = firstId; id < firstId + count; ++id) {
        rows.append(RowObject{{"id", id},
                              {"plate", QString("P-%1").arg(id)},
                              {"owner", RowObject{{"name", QString("Owner %1").arg(id)}}}});
    }
    return rows;
}

/// What the cells of a row read, between bars.
inline QString textOf(const RyItemRendererDataList* row)
{
    if (!row)
        return "no row";
    QStringList texts;
    for (int column = 0; const auto* cell = row->cellAt(column); ++column)
        texts << (cell->labelText ? cell->labelText->text() : "(i)");
    return texts.join('|');
}

/// The records of that name in a node, each as the texts of its fields between commas.
inline QStringList recordsIn(const XML& node, const char* name)
{
    QStringList records;
    for (const XML& record : node.children(name)) {
        QStringList fields;
        for (const XML& field : record.children())
            fields << field.text();
        records << fields.join(',');
    }
    return records;
}

inline DisplayObject* infoButtonOf(const RyItemRendererDataList* row)
{
    return row->findElement("infoButton");
}

} // namespace ry::test
