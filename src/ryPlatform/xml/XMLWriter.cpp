/*
 * Writes a tree by recursion: an element appends its start tag, its own text, its children on
 * indented lines and its end tag to one growing string. The line breaks it adds stand only where
 * the reader drops them as indentation, beside child elements and never straight after a text, so
 * that text and layout stay apart. Each character of a text or an attribute value passes
 * `substituteFor`, which knows the place it is written to.
 */
#include "ryPlatform/xml/XML.h"
#include "ryPlatform/xml/XMLNames.h"
#include "ryPlatform/xml/XMLNode.h"

namespace ry {

/// Turns a tree into markup. `QXmlStreamWriter` will not do: it lets carriage returns through, which a reader turns
/// into line feeds, and it writes whatever name it is given.
class XMLWriter {
public:
    static QString markupOf(const XML& root)
    {
        XMLWriter writer;
        // A tree that tests false gives the empty string; `_node` may be dereferenced only behind
        // this test.
        if (root)
            writer.writeElement(*root._node, 0);
        return writer._markup;
    }

private:
    enum class Place { Text, Attribute };
    static constexpr int indentation = 2;

    void writeElement(const XML::Node& node, int depth)
    {
        const QString name = xmlNames::escape(node.name);
        write(u'<', name);
        for (const XML::Attribute& attribute : node.attributes) {
            write(u' ', xmlNames::escape(attribute.name), u'=', u'"');
            writeEscaped(attribute.value, Place::Attribute);
            write(u'"');
        }
        if (node.text.isEmpty() && node.children.empty()) {
            write(u'/', u'>');
            return;
        }
        write(u'>');
        writeContent(node, depth);
        write(u'<', u'/', name, u'>');
    }

    void writeContent(const XML::Node& node, int depth)
    {
        writeEscaped(node.text, Place::Text);
        // A childless element needs no such mark, because the reader keeps its blanks as they are.
        if (!node.children.empty() && !node.text.isEmpty() && QStringView(node.text).trimmed().isEmpty())
            write(QStringView(u"<![CDATA[]]>")); // Tells the reader that these blanks are no indentation.
        for (const XML& child : node.children) {
            // A line break straight after the text would become part of it.
            if (node.text.isEmpty() || child != node.children.front())
                beginLine(depth + 1);
            writeElement(*child._node, depth + 1);
        }
        // Only an element with children gets this break. In a leaf it would follow the text and be
        // read as part of it.
        if (!node.children.empty())
            beginLine(depth);
    }

    void beginLine(int depth)
    {
        write(u'\n');
        // At depth 3 this lengthens the markup by 3 * 2 = 6 spaces.
        _markup.resize(_markup.size() + qsizetype{depth} * indentation, u' ');
    }

    void writeEscaped(QStringView text, Place place)
    {
        // Everything before `written` is already in the markup. For "a&b" the loop stops at index
        // 1, writes "a" and the substitute, and sets `written` to 2; the last write adds "b".
        qsizetype written = 0;
        for (qsizetype index = 0; index < text.size(); ++index) {
            // A complete pair is stepped over as a whole. A lone half falls through to
            // `substituteFor`, which replaces it.
            if (text[index].isHighSurrogate() && index + 1 < text.size() && text[index + 1].isLowSurrogate()) {
                ++index;
            } else if (const char16_t* substitute = substituteFor(text[index], place)) {
                write(text.sliced(written, index - written), QStringView(substitute));
                written = index + 1;
            }
        }
        write(text.sliced(written));
    }

    /// Null for a character that stands for itself.
    static const char16_t* substituteFor(QChar character, Place place)
    {
        // A parser turns literal line feeds and tabs within an attribute value into spaces, so
        // there they must be written as references; in a text they survive as they are.
        const bool inAttribute = place == Place::Attribute;
        switch (character.unicode()) {
        case u'<':
            return u"&lt;";
        case u'>':
            return u"&gt;";
        case u'&':
            return u"&amp;";
        case u'\r':
            return u"&#13;";
        case u'"':
            return inAttribute ? u"&quot;" : nullptr;
        case u'\n':
            return inAttribute ? u"&#10;" : nullptr;
        case u'\t':
            return inAttribute ? u"&#9;" : nullptr;
        default:
            // Tab, line feed and carriage return have cases of their own, so only controls that
            // XML 1.0 cannot hold get here, along with lone surrogates, U+FFFE and U+FFFF.
            const bool isForbidden = character < u' ' || character.isSurrogate() || character > u'\uFFFD';
            return isForbidden ? u"\uFFFD" : nullptr;
        }
    }

    template<typename... Pieces>
    void write(const Pieces&... pieces)
    {
        (_markup.append(pieces), ...);
    }

    QString _markup;
};

QString XML::toXMLString() const
{
    return XMLWriter::markupOf(*this);
}

QByteArray XML::toUtf8() const
{
    // No declaration is written, and XML without one is read as UTF-8.
    return toXMLString().toUtf8();
}

} // namespace ry
