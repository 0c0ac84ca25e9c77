/*
 * Builds a ServerAnswer from the bytes and checks that it keeps them and reports a failure where
 * it must. Each row under "data" then goes through checkRow, which turns it into two trees, writes
 * them as XML and reads them back.
 */
#include "ryCommonLibrary/tools/server/ServerAnswer.h"

#include "Targets.h"
#include "ryComponents/tables/RowXML.h"

#include <QJsonDocument>

namespace ry::fuzz {
namespace {

/// Takes a row the way that a list does, from its cells to the record that a choice saves.
void checkRow(const RowObject& row)
{
    const XML fields("template", {XML("owner.address.0", "Address")});
    for (const QString& name : row.keys())
        fields.append(XML(name, rows::textAt(row, name)));
    for (const XML& tree : {rows::recordOf(row, fields, "record"), rows::informationOn(row, fields)}) {
        const Result<XML> saved = XML::parse(tree.toUtf8());
        // A row with two keys makes three fields with the fixed one above, so each tree must come
        // back with three children.
        require(saved && saved->childCount() == fields.childCount(), "a chosen row leaves the process file readable");
    }
}

} // namespace

void serverAnswer(QByteArrayView input)
{
    const ServerAnswer answer(input.toByteArray());
    require(answer.bytes() == input, "the bytes are kept as they came");

    const std::optional<ErrorEvent> failure = answer.failure();
    require(!failure || !failure->text.isEmpty(), "a failure has a text");
    if (input.isEmpty() || answer[u"success"] == false || (input.startsWith("{\"") && !answer.isJson()))
        require(failure.has_value(), "an empty, broken or refusing answer is no success");

    for (const QJsonValue row : rows::objectsOf(answer[u"data"].toArray()))
        checkRow(row.toObject());
}

} // namespace ry::fuzz
