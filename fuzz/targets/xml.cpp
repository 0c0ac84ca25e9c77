#include "ryPlatform/xml/XML.h"

#include "Targets.h"

namespace ry::fuzz {
namespace {

void requireRoundTrip(const XML& written, const XML& expected)
{
    const Result<XML> read = XML::parse(written.toUtf8());
    require(bool(read), "a saved tree is readable");
    require(read->hasSameContent(expected), "a saved tree comes back unchanged");
}

void checkAsDocument(QByteArrayView input)
{
    const Result<XML> root = XML::parse(input.toByteArray());
    if (!root)
        return require(root.error().contains(u"line") && root.error().contains(u"column"), "an error names its place");

    // The reader lets a lone surrogate in UTF-16 pass, which the first save replaces.
    const Result<XML> saved = XML::parse(root->toUtf8());
    const bool isLossy = saved && root->toXMLString().contains(QChar::ReplacementCharacter);
    const XML expected = isLossy ? *saved : *root;
    requireRoundTrip(expected, expected);
}

QString withoutForbiddenCharacters(const QString& text)
{
    QList<uint> characters = text.toUcs4(); // Replaces a lone surrogate.
    for (uint& code : characters) {
        if ((code < u' ' && code != u'\t' && code != u'\n' && code != u'\r') || code == 0xFFFE || code == 0xFFFF)
            code = QChar::ReplacementCharacter;
    }
    QString kept;
    for (const uint code : characters)
        kept += QStringView(QChar::fromUcs4(code));
    return kept;
}

/// Puts what a user or a server may come up with into every place that a tree has.
void checkAsContent(const QString& content)
{
    const auto treeWith = [&name = content](const QString& text) {
        const XML root = XML(name, text).with(name, text);
        root.append(XML(name, text));
        return root;
    };
    requireRoundTrip(treeWith(content), treeWith(withoutForbiddenCharacters(content)));
}

} // namespace

void xml(QByteArrayView input)
{
    checkAsDocument(input);

    constexpr qsizetype longestContent = 16;
    const QByteArray start = input.first(std::min(input.size(), longestContent)).toByteArray();
    checkAsContent(QString::fromUtf8(start));
    checkAsContent(QString(reinterpret_cast<const QChar*>(start.constData()), start.size() / 2));
}

} // namespace ry::fuzz
