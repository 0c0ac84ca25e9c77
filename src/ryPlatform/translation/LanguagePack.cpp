/*
 * Reads a language pack from memory into texts by bundle and key. `parse` checks the opening
 * bytes, then walks the tagged blocks and hands those with messages to `readMessages`, which
 * gathers fields until `End` and files the text in `_bundles`. A read past the end shows in the
 * stream's status, and one damaged block refuses the whole pack.
 */
#include "ryPlatform/translation/LanguagePack.h"

#include <QDataStream>

// Packs are downloaded and carry no signature. `QTranslator` trusts the lengths inside a file and opens the further
// files that it names, so the format is read here instead, with every length checked.

namespace ry {
namespace {

constexpr QByteArrayView magic("\x3c\xb8\x64\x18\xca\xef\x9c\x95\xcd\x21\x1c\xbf\x60\xa1\xbd\xdd");
constexpr quint8 messagesBlock = 0x69;

enum class Field : quint8 { End = 1, Translation = 3, SourceText = 6, Context = 7, Comment = 8 };

} // namespace

Result<LanguagePack> LanguagePack::parse(const QByteArray& bytes)
{
    if (!bytes.startsWith(magic))
        return Failure{QStringLiteral("This is no language pack")};

    LanguagePack pack;
    QDataStream blocks(bytes.sliced(magic.size()));
    while (!blocks.atEnd()) {
        quint8 tag = 0;
        QByteArray block;
        // A tag of one byte, a length of four and 12 bytes of content take 17 bytes; a block with
        // another tag is read whole and passed over.
        blocks >> tag >> block;
        if (blocks.status() != QDataStream::Ok || (tag == messagesBlock && !pack.readMessages(block)))
            return Failure{QStringLiteral("The language pack is damaged")};
    }
    if (pack._bundles.isEmpty())
        return Failure{QStringLiteral("The language pack holds no texts")};
    return pack;
}

bool LanguagePack::readMessages(const QByteArray& block)
{
    struct Message {
        QByteArray bundle;
        QByteArray key;
        QByteArray comment;
        QString text;
    } message;

    QDataStream fields(block);
    Field field = Field::End;
    while (!fields.atEnd() && fields.status() == QDataStream::Ok) {
        fields >> field;
        switch (field) {
        case Field::Translation:
            fields >> message.text;
            break;
        case Field::SourceText:
            fields >> message.key;
            break;
        case Field::Context:
            fields >> message.bundle;
            break;
        case Field::Comment:
            fields >> message.comment;
            break;
        case Field::End:
            // A key that comes again in its bundle replaces the earlier text.
            _bundles[QString::fromUtf8(message.bundle)].insert(QString::fromUtf8(message.key), message.text);
            message = {};
            break;
        // The length of an unknown field cannot be told, so it cannot be skipped.
        default:
            return false;
        }
    }
    // A block that ends on another field broke off inside a message; an empty block passes.
    return fields.status() == QDataStream::Ok && field == Field::End;
}

std::optional<QString> LanguagePack::find(const QString& bundle, const QString& key) const
{
    const auto texts = _bundles.constFind(bundle);
    if (texts == _bundles.cend())
        return {};
    const auto text = texts->constFind(key);
    return text == texts->cend() ? std::nullopt : std::optional(*text);
}

} // namespace ry
