#include "ryPlatform/translation/TranslationManager.h"

#include "ryPlatform/Trace.h"
#include "ryPlatform/files/Files.h"

#include <QFile>

namespace ry {
namespace {

QString carriedPackPath(const QString& locale)
{
    return ":/locale/" + locale + LanguagePack::suffix;
}

std::optional<LanguagePack> carriedPack(const QString& locale)
{
    const Result<QByteArray> bytes = files::read(carriedPackPath(locale));
    if (!bytes)
        return {};
    Result<LanguagePack> pack = LanguagePack::parse(*bytes);
    if (!pack) {
        trace(carriedPackPath(locale) + ": " + pack.error());
        return {};
    }
    return std::move(*pack);
}

} // namespace

TranslationManager& TranslationManager::instance()
{
    static TranslationManager manager;
    return manager;
}

TranslationManager::TranslationManager()
{
    reset();
}

void TranslationManager::addPack(const QString& locale, LanguagePack pack)
{
    _packs.emplace(locale, std::move(pack));
    if (_localeChain.contains(locale))
        dispatchEvent(Event::CHANGE);
}

bool TranslationManager::hasPack(const QString& locale) const
{
    return _packs.contains(locale) || QFile::exists(carriedPackPath(locale));
}

void TranslationManager::setLocaleChain(const QStringList& locales)
{
    if (locales == _localeChain)
        return;
    _localeChain = locales;
    for (const QString& locale : locales) {
        if (_packs.contains(locale))
            continue;
        if (std::optional<LanguagePack> pack = carriedPack(locale))
            _packs.emplace(locale, std::move(*pack));
    }
    dispatchEvent(Event::CHANGE);
}

std::optional<QString> TranslationManager::getString(const QString& bundle, const QString& key) const
{
    for (const QString& locale : _localeChain) {
        const auto pack = _packs.constFind(locale);
        if (pack == _packs.cend())
            continue;
        if (std::optional<QString> text = pack->find(bundle, key))
            return text;
    }
    return {};
}

void TranslationManager::reset()
{
    _packs.clear();
    _localeChain.clear();
    setLocaleChain({firstLocale});
}

} // namespace ry
