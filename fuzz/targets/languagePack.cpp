/*
 * Checks LanguagePack::parse on bytes that it accepts: without their last byte they must be
 * refused, and with a block from blockWith appended, the added text must be found under its
 * context and key.
 */
#include "ryPlatform/translation/LanguagePack.h"

#include "Targets.h"

#include <QDataStream>

namespace ry::fuzz {
namespace {

QByteArray blockWith(const QString& key, const QString& text)
{
    enum Tag : quint8 { End = 1, Translation = 3, SourceText = 6, Context = 7, Messages = 0x69 };
    QByteArray message;
    QDataStream(&message, QIODevice::WriteOnly)
        << Translation << text << SourceText << key.toUtf8() << Context << QByteArray("added") << End;
    QByteArray block;
    // Streaming a QByteArray puts its 32-bit length first, so the block is a tag byte, the
    // message's size and the message.
    QDataStream(&block, QIODevice::WriteOnly) << Messages << message;
    return block;
}

} // namespace

void languagePack(QByteArrayView input)
{
    const QByteArray bytes = input.toByteArray();
    if (!LanguagePack::parse(bytes))
        return;
    require(!LanguagePack::parse(bytes.chopped(1)), "a pack that is cut short is refused");

    const QString text = QString::fromLatin1(bytes);
    const Result<LanguagePack> longer = LanguagePack::parse(bytes + blockWith("key", text));
    require(longer && longer->find("added", "key") == text, "no block disturbs the next one");
}

} // namespace ry::fuzz
