/*
 * Covers the XML handle from markup to memory and back. Round trips go through reread, which
 * writes a tree, parses it and leaves the comparison of content to the caller. Further tests feed
 * the parser foreign and hostile documents, and the rest change trees in place to check null
 * handles, copies, parents and notifications.
 */
#include "ryPlatform/xml/XMLChange.h"
#include "support/Testing.h"

#include <QTemporaryFile>

using namespace Qt::StringLiterals;

namespace ry {
namespace {

using testing::ElementsAre;
using testing::Pair;

XML reread(const XML& tree)
{
    const Result<XML> parsed = XML::parse(tree.toUtf8());
    EXPECT_TRUE(parsed) << parsed.error().toStdString() << '\n' << tree.toUtf8().toStdString();
    return parsed ? *parsed : XML();
}

TEST(XML, AnyTextComesBackFromMarkup)
{
    // Parsers turn a raw carriage return into a line feed, and line breaks in attributes into
    // spaces. Such characters therefore survive only if the writer escapes them, which is why the
    // text is tried in both places.
    for (const QString text : {" a ", "   ", "\n", "a\r\nb\rc\n", "\t", "<&>\"'", "]]>", "&amp;", "Größe 🚗",
                               "\u0085\u2028", "\uFEFFx\uFEFF"}) {
        const XML tree("a", {XML("leaf", text).with("key", text), XML("empty")});
        EXPECT_TRUE(reread(tree).hasSameContent(tree)) << tree.toUtf8().toStdString();
    }
}

TEST(XML, TextBesideChildrenComesBackFromMarkup)
{
    // The line breaks and indentation put between children must not become part of the parent's
    // text when it is read back.
    for (const QString text : {" true ", "a\n", " \r"}) {
        const XML tree("a", text);
        tree.append(XML("b"));
        tree.append(XML("c", {XML("d", "1")}));
        EXPECT_TRUE(reread(tree).hasSameContent(tree)) << tree.toUtf8().toStdString();
    }
}

TEST(XML, AnyNameComesBackFromMarkup)
{
    const XML tree("root");
    // Some of these names already look like an escape. "a_x0020_b" must come back as it is and not
    // as "a b".
    for (const QString name : {"", "1st", "a b", "a_x0020_b", "_x0020 ", "_x_", "<>", ":", "a:b", "a:b:c", "a:1", "-",
                               "größe", "имя", "🚗", "a\x01", "xmlns"}) {
        tree.setAttribute(name, "1");
        tree.append(XML(name, "1"));
    }
    EXPECT_TRUE(reread(tree).hasSameContent(tree)) << tree.toUtf8().toStdString();
    // A name that markup allows is written unchanged, including dots, hyphens and umlauts.
    EXPECT_EQ(XML("part_x.größe-2").toXMLString(), "<part_x.größe-2/>");
}

TEST(XML, ReplacesCharactersThatMarkupCannotHold)
{
    // Two of the units are halves of a surrogate pair, which mean nothing alone. Like the control
    // characters and noncharacters they become U+FFFD, so the rest of the document stays readable.
    for (const char16_t unit : {0x0, 0x1B, 0xD83D, 0xDE97, 0xFFFE, 0xFFFF}) {
        const QString text = u"a"_s + QChar(unit);
        const XML back = reread(XML("a", text).with("key", text));
        EXPECT_EQ(back.text(), "a\uFFFD");
        EXPECT_EQ(back.attribute("key"), "a\uFFFD");
    }
}

TEST(XML, ReadsWhatServersWrite)
{
    const Result<XML> parsed = XML::parse("\xEF\xBB\xBF<?xml version='1.0'?><!DOCTYPE a>\n"
                                          "<a on='true' off='no' n=' -2.7 '>\n"
                                          "  <!-- note --> <b>x<!-- note --><![CDATA[<y>]]>&#33;</b>\n"
                                          "</a>\n");
    ASSERT_TRUE(parsed) << parsed.error().toStdString();
    // Whitespace around the children does not count as text, while the text of b is joined from
    // plain text, a CDATA section and a character reference across a comment.
    EXPECT_EQ(parsed->text(), "");
    EXPECT_EQ(parsed->child("b").text(), "x<y>!");
    EXPECT_TRUE(parsed->flag("on") && !parsed->flag("off", true) && parsed->flag("absent", true));
    // The number is trimmed and cut towards zero. Where the text is no number, as with "true", the
    // given default is returned.
    EXPECT_EQ(parsed->intAttribute("n"), -2);
    EXPECT_EQ(parsed->intAttribute("on", 7), 7);
}

TEST(XML, RefusesBrokenAndHostileDocuments)
{
    // The file really exists and holds well-formed markup, so a refusal cannot come from a missing
    // target.
    QTemporaryFile secret;
    ASSERT_TRUE(secret.open() && secret.write("<secret/>") > 0 && secret.flush());
    const QByteArray external = "SYSTEM 'file://" + secret.fileName().toUtf8() + "'";
    QByteArray bomb = "<!DOCTYPE a [<!ENTITY e0 'boom'>";
    // Each level repeats the one below ten times, so e12 would expand to 10^12 copies of "boom",
    // or four trillion characters.
    for (int level = 1; level <= 12; ++level) {
        const QByteArray below = "&e" + QByteArray::number(level - 1) + ';';
        bomb += "<!ENTITY e" + QByteArray::number(level) + " '" + below.repeated(10) + "'>";
    }

    // The bomb is also placed in the default of an attribute that the document never writes out.
    // The last entry nests 100,000 elements, which would exhaust the stack of a parser that
    // recurses without a limit.
    const QByteArrayList documents{
        "",
        "text",
        "<a>",
        "<a/><b/>",
        "<a/>text",
        "<a k='1' k='2'/>",
        "<a>&unknown;</a>",
        "<a>\xFF</a>",
        "<!DOCTYPE a [<!ENTITY e " + external + ">]><a>&e;</a>",
        "<!DOCTYPE a " + external + "><a>&e;</a>",
        bomb + "]><a>&e12;</a>",
        bomb + "<!ATTLIST a k CDATA '&e12;'>]><a/>",
        QByteArray("<a>").repeated(100'000) + QByteArray("</a>").repeated(100'000),
    };
    for (const QByteArray& document : documents)
        EXPECT_FALSE(XML::parse(document)) << document.left(80).toStdString();
    // Column 9 is the closing bracket of </c>, counted from 1 with the two leading spaces.
    EXPECT_THAT(XML::parse("<a>\n  <b></c></a>").error().toStdString(), testing::HasSubstr("line 2, column 9"));
}

TEST(XML, NullHandleReadsAsEmptyAndIgnoresWrites)
{
    const test::TraceLog traces;
    // The element a has no child b, so the second lookup already runs on a null handle and gives
    // null again.
    const XML missing = XML("a").child("b").child("c");
    missing.setText("x");
    missing.setAttribute("key", "x");
    missing.append(XML("d"));
    missing.remove();
    EXPECT_EQ(missing.toString() + missing.attribute("key") + missing.toXMLString(), "");
    EXPECT_FALSE(missing.parent() || missing.copy() || missing.child("d"));
    EXPECT_EQ(traces.lines().size(), 3);
}

TEST(XML, CopyIsEqualInContentAndIndependent)
{
    const XML original("a", {XML("b", "1").with("x", "1").with("y", "2")});
    const XML copy = original.copy();
    // Handles are equal when they refer to the same element, so equal content has to be compared
    // separately.
    EXPECT_NE(copy, original);
    EXPECT_EQ(copy.child("b").parent(), copy);

    copy.child("b").removeAttribute("x");
    EXPECT_FALSE(copy.hasSameContent(original));
    // The attribute x is now set after y, yet the content counts as the same: the order of
    // attributes does not matter.
    copy.child("b").setAttribute("x", "1");
    EXPECT_TRUE(copy.hasSameContent(original));
}

TEST(XML, AnElementHasOneParentAndNeverContainsItself)
{
    const XML moved("moved");
    const XML root("root", {XML("from", {moved}), XML("to", {XML("last")})});
    // Inserting an element that already has a parent moves it, which leaves "from" empty.
    root.child("to").insertBefore(moved, root.child("to").child("last"));
    // The root contains this element, so appending it here would close a loop. The call must leave
    // the tree as it was.
    moved.append(root);
    EXPECT_TRUE(root.hasSameContent(*XML::parse("<root><from/><to><moved/><last/></to></root>")));

    // Setting a text removes the children, and a handle to one of them then has no parent.
    root.child("to").setText("text");
    EXPECT_FALSE(moved.parent());
}

TEST(XML, AncestorsHearOfEveryChangeEvenWhenASubscriberTakesTheElementOut)
{
    using enum XMLChange::Type;
    const XML field("field");
    const XML root("root", {XML("module", {field})});
    std::vector<std::pair<XMLChange::Type, QString>> heard;
    // Notes the target's name at the moment of delivery, so the changes after the renaming appear
    // under the new name.
    root.setNotification([&](const XMLChange& change) { heard.emplace_back(change.type, change.target.name()); });

    field.setAttribute("key", "1");
    field.removeAttribute("key");
    field.append(XML("child"));
    field.setName("renamed");
    // The field's own subscriber runs before the ancestors hear of the text and takes the field
    // out. The root therefore hears of the removal first, and still of the text afterwards,
    // although the field is no longer below it.
    field.setNotification([&](const XMLChange&) { field.remove(); });
    field.setText("x");

    EXPECT_THAT(heard,
                ElementsAre(Pair(AttributeSet, "field"), Pair(AttributeRemoved, "field"), Pair(NodeAdded, "field"),
                            Pair(NameSet, "renamed"), Pair(NodeRemoved, "module"), Pair(TextSet, "renamed")));
}

} // namespace
} // namespace ry
