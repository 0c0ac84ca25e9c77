/*
 * Turns a row's fields into XML: the children of a template name the fields to read.
 */
#include "ryComponents/tables/RowXML.h"

namespace ry::rows {

XML recordOf(const RowObject& row, const XML& recordTemplate, const QString& name)
{
    const XML record(name);
    for (const XML& field : recordTemplate.children())
        record.append(XML(field.name(), toText(row.value(field.name()))));
    return record;
}

XML informationOn(const RowObject& row, const XML& infoTemplate)
{
    const XML structure = infoTemplate.copy();
    for (const XML& line : structure.children()) {
        // The title must reach the attribute before the next step overwrites the text it comes
        // from.
        line.setAttribute("label", line.text());
        line.setText(textAt(row, line.name()));
    }
    return structure;
}

} // namespace ry::rows
