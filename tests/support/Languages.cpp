/*
 * Builds a language pack in memory from texts by key, and makes such a pack the translation
 * manager's one current locale.
 */
#include "support/Languages.h"

#include "ryPlatform/translation/TranslationManager.h"

#include <QDataStream>
#include <QIODevice>

namespace ry::test {

QByteArray languagePack(const Texts& texts, const QString& bundle)
{
    enum Tag : quint8 { End = 1, Translation = 3, SourceText = 6, Context = 7, Messages = 0x69 };

    // The messages are gathered apart because the stream writes a byte array with its length in
    // front. Tags take one byte each, and a one-letter text takes a length of four bytes and then
    // two bytes.
    QByteArray messages;
    QDataStream fields(&messages, QIODevice::WriteOnly);
    for (const auto& [key, text] : texts.asKeyValueRange())
        fields << Translation << text << SourceText << key.toUtf8() << Context << bundle.toUtf8() << End;

    QByteArray pack = QByteArray::fromHex("3cb86418caef9c95cd211cbf60a1bddd");
    QDataStream(&pack, QIODevice::Append) << Messages << messages;
    return pack;
}

void useLanguage(const QString& locale, const Texts& texts)
{
    TranslationManager::instance().addPack(locale, *LanguagePack::parse(languagePack(texts)));
    TranslationManager::instance().setLocaleChain({locale});
}

} // namespace ry::test
