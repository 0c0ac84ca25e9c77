#include "ryPlatform/text/Encodings.h"
#include "ryPlatform/xml/XML.h"
#include "ryPlatform/xml/XMLNames.h"

#include <QXmlStreamReader>

namespace ry {
namespace {

/// Everything that walks a tree recurses, so a document must not choose the depth of the stack.
constexpr int deepestNesting = 256;

void refuseEntity(QXmlStreamReader& reader)
{
    reader.raiseError(QStringLiteral("Entities other than the predefined ones are not supported."));
}

/// Reads from the start tag that the reader stands on to its end tag.
XML readElement(QXmlStreamReader& reader, int depth)
{
    if (depth > deepestNesting)
        reader.raiseError(QStringLiteral("Elements are nested more than %1 deep.").arg(deepestNesting));
    XML element(xmlNames::unescape(reader.qualifiedName()));
    for (const QXmlStreamAttribute& attribute : reader.attributes())
        element.setAttribute(xmlNames::unescape(attribute.qualifiedName()), attribute.value().toString());

    std::vector<XML> children;
    QString text;
    QString run; // The characters since the last tag.
    bool runHasSection = false;
    const auto endRun = [&] {
        // Mere blanks beside child elements are indentation, unless a CDATA section vouches for them.
        if (std::exchange(runHasSection, false) || children.empty() || !QStringView(run).trimmed().isEmpty())
            text += run;
        run.clear();
    };
    while (!reader.hasError() && reader.readNext() != QXmlStreamReader::EndElement) {
        if (reader.isCharacters()) {
            run += reader.text();
            runHasSection |= reader.isCDATA();
        } else if (reader.isStartElement()) {
            children.push_back(readElement(reader, depth + 1));
            endRun();
        } else if (reader.isEntityReference()) {
            refuseEntity(reader);
        }
    }
    endRun();

    element.setText(text);
    for (const XML& child : children)
        element.append(child);
    return element;
}

Result<XML> readDocument(QXmlStreamReader&& reader)
{
    reader.setNamespaceProcessing(false);
    XML root;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement())
            root = readElement(reader, 1);
        else if (reader.isDTD() && !reader.entityDeclarations().isEmpty())
            refuseEntity(reader);
    }
    if (root && !reader.hasError())
        return root;
    return Failure{QStringLiteral("XML error in line %1, column %2: %3")
                       .arg(reader.lineNumber())
                       .arg(reader.columnNumber())
                       .arg(reader.hasError() ? reader.errorString() : QStringLiteral("There is no element."))};
}

} // namespace

Result<XML> XML::parse(const QByteArray& document)
{
    // The reader would switch to a declared encoding midway through a document that a byte-order mark has begun in
    // another, so the mark is followed first.
    if (QStringConverter::encodingForData(document))
        return parse(decodeText(document));
    return readDocument(QXmlStreamReader(document));
}

Result<XML> XML::parse(const QString& document)
{
    return readDocument(QXmlStreamReader(document));
}

Result<XML> XML::parse(const char* document)
{
    return parse(QByteArray(document));
}

} // namespace ry
