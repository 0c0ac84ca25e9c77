/*
 * Writes through the typed wrappers around XML nodes and checks the markup this leaves behind,
 * since the order and names of the children are part of the result. The wrappers hold no copy of
 * the data: setters change the wrapped node, and inner structures write into a child of it. The
 * last two tests cover how loose text is read as a number and how timestamps are shortened.
 */
#include "ryCommonLibrary/dataStructures/DDamage.h"
#include "ryCommonLibrary/dataStructures/DDataList.h"
#include "ryCommonLibrary/dataStructures/DPager.h"
#include "ryCommonLibrary/dataStructures/DPhotoDocu.h"
#include "ryCommonLibrary/dataStructures/DRemark.h"
#include "ryCommonLibrary/dataStructures/DSelectionCombo.h"
#include "ryCommonLibrary/tools/RyDateParser.h"
#include "support/Testing.h"

namespace ry {
namespace {

/// The markup of the node's children, on one line.
QString contentOf(const IDataStructure& structure)
{
    // The node's own tag and text are left out. Line breaks and the indentation after them are
    // stripped, so a text containing them would be changed too.
    QString markup;
    for (const XML& child : structure.xml().children())
        markup += child.toXMLString();
    return markup.remove(QRegularExpression("\n *"));
}

TEST(DataStructure, FieldsAppearInTheOrderOfTheirFirstWrites)
{
    DRemark remark(XML("remark"));
    // Reading a missing field gives an empty text and creates no element, as the markup below
    // shows.
    EXPECT_EQ(remark.code(), "");
    remark.setCount("1");
    static_cast<DValue&>(remark).setValue("false");
    // Selecting also writes the value: "false" turns into "true" but keeps its place between the
    // other two.
    remark.setSelected("true");
    remark.setCount("2");
    EXPECT_EQ(contentOf(remark), "<count>2</count><value>true</value><selected>true</selected>");

    // A simple value takes the place of all fields written before.
    remark.setSimpleValue("bare");
    EXPECT_EQ(remark.xml().toXMLString(), "<remark>bare</remark>");
}

TEST(DataStructure, InnerCombosFollowTheWrappedNode)
{
    DSelectionCombo combo(XML("first"));
    EXPECT_EQ(contentOf(combo), "<value/>");
    // From here on writes must reach the second node, also those made through the inner combo.
    combo.setXml(XML("second"));
    static_cast<DCombo&>(combo).setShortName("s");
    combo.setSelected("true");
    EXPECT_EQ(contentOf(combo), "<value><shortname>s</shortname></value><selected>true</selected>");
    // The combo's value is the short name, read from inside its value element.
    EXPECT_EQ(combo.value(), "s");
    combo.setXml({});
    EXPECT_EQ(combo.value(), "");

    DPhotoDocu photo(XML("photo"));
    photo.setFriendlyName("f");
    photo.setCustomName("c");
    EXPECT_EQ(contentOf(photo), "<type><friendlyname>f</friendlyname><customname>c</customname></type>");
}

TEST(DataStructure, ListsRenameWhatTheyTakeAndDeleteByContent)
{
    const XML own("row", "1");
    DDataList list(XML("list", {own, XML("infoItem", "1")}));
    list.addSelectedItem(XML("row", "2"));
    list.addSelectedItem(XML("row", "1"));
    // This element is already a child of the list, so it is renamed where it stands and stays in
    // front.
    list.addSelectedItem(own);
    EXPECT_EQ(list.selectedItems().front(), own);

    list.deleteSelectedItem(XML("selectedItem", "3"));
    // Removes the first selected item with this content, which is the list's own one. The later
    // equal item stays, and so does the infoItem with the same text.
    list.deleteSelectedItem(XML("selectedItem", "1"));
    EXPECT_EQ(contentOf(list), "<infoItem>1</infoItem><selectedItem>2</selectedItem><selectedItem>1</selectedItem>");
}

TEST(DataStructure, SettingImagesReplacesOnlyASingleChild)
{
    DDamage damage(XML("damage"));
    const XML first = damage.images();
    damage.setInternalId("7");
    // Setting the element that is already there must not double it. It ends up behind the
    // internalId written in the meantime.
    damage.setImages(first);
    EXPECT_EQ(contentOf(damage), "<internalId>7</internalId><images/>");

    damage.setImages(XML("photos", "1"));
    // With two images elements present, the next call has no single child to replace, so "3" is
    // added as a third.
    damage.xml().append(XML("images", "2"));
    damage.setImages(XML("photos", "3"));
    EXPECT_EQ(contentOf(damage), "<internalId>7</internalId><images>1</images><images>2</images><images>3</images>");
}

TEST(DataStructure, PagerReadsAnyTextAsAWholeNumber)
{
    // Fractions are cut towards zero, so -2.7 gives -2 and not -3. Text without a number gives 0,
    // and a number too large for an int stops at INT_MAX.
    const std::pair<const char*, int> cases[] = {{"2.7", 2}, {"-2.7", -2}, {" 1e2 ", 100},   {"", 0},
                                                 {"x", 0},   {"nan", 0},   {"1e20", INT_MAX}};
    for (const auto& [text, number] : cases)
        EXPECT_EQ(DPager(XML("pager", {XML("startIndex", text)})).startIndex(), number) << text;
}

TEST(RyDateParser, ShortensTimestamps)
{
    const QString stamp = "2024-03-09T14:05:59+0100";
    EXPECT_EQ(RyDateParser::parseDate(stamp), "03.2024");
    EXPECT_EQ(RyDateParser::parseDate(stamp, true), "09.03.2024");
    // The second argument adds the day and the third the time. The time is taken as written,
    // without applying the offset.
    EXPECT_EQ(RyDateParser::parseDate(stamp, false, true), "03.2024 14:05");
    // A timestamp that is cut short is not refused: the missing parts stay empty and the
    // separators remain.
    EXPECT_EQ(RyDateParser::parseDate("2024-0", true, true), ".0.2024 ");
    EXPECT_TRUE(("on " + stamp).contains(RyDateParser::dateExp()));
    EXPECT_FALSE(QString("2024-03-09 14:05:59").contains(RyDateParser::dateExp()));
}

} // namespace
} // namespace ry
