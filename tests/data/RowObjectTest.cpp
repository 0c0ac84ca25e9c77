/*
 * Looks up dotted paths in a JSON row and compares the text that comes out. A segment that finds
 * nothing is skipped, and the search goes on from the object reached so far.
 */
#include "ryCommonLibrary/tools/RowObject.h"
#include "support/Testing.h"

#include <QJsonDocument>

namespace ry::test {

TEST(RowObject, GivesTheTextAtAPathAndPassesOverSegmentsThatFindNothing)
{
    const RowObject row = QJsonDocument::fromJson(R"({
        "city": "Ulm", "owner": {"name": "Ada", "age": 0, "city": ""}, "sold": false, "new": true, "note": null,
        "km": 1000000, "price": 0.1, "id": 9007199254740993, "tags": ["a", 2]})")
                              .object();

    // For "dealer.city" there is no dealer, so the row's own city answers. Zero, false and null
    // give an empty text, and the id is too large for a double to hold exactly.
    const std::pair<QString, QString> cases[] = {
        {"owner.name", "Ada"},
        {"dealer.city", "Ulm"},
        {"owner.no.name", "Ada"},
        {"owner.city", ""},
        {"owner.age", ""},
        {"city.name", ""},
        {"sold", ""},
        {"new", "true"},
        {"note", ""},
        {"", ""},
        {"km", "1000000"},
        {"price", "0.1"},
        {"id", "9007199254740993"},
        {"tags", "a,2"},
        {"tags.1", "2"},
        {"tags.7", ""},
    };
    for (const auto& [path, text] : cases)
        EXPECT_EQ(rows::textAt(row, path), text) << path.toStdString();
    EXPECT_EQ(rows::textAt("no object", u"city"), "");
}

} // namespace ry::test
