#include "ryPlatform/translation/TranslationManager.h"

#include "ryPlatform/Trace.h"
#include "ryPlatform/files/Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <map>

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

/// The packs that the application carries, by locale. They do not change while it runs.
const std::map<QString, LanguagePack>& carriedPacks()
{
    static const std::map<QString, LanguagePack> packs = [] {
        std::map<QString, LanguagePack> found;
        for (const QFileInfo& file :
             QDir(":/locale").entryInfoList({QStringLiteral("*") + LanguagePack::suffix}, QDir::Files)) {
            if (std::optional<LanguagePack> pack = carriedPack(file.completeBaseName()))
                found.emplace(file.completeBaseName(), std::move(*pack));
        }
        return found;
    }();
    return packs;
}

QStringView languageOf(QStringView locale)
{
    return locale.left(locale.indexOf(u'_'));
}

/// The carried pack of the locale, else one of its language, else that of the first locale.
const LanguagePack* nearestCarriedPack(const QString& locale)
{
    const std::map<QString, LanguagePack>& packs = carriedPacks();
    QString carried = TranslationManager::carriedLocaleFor(locale);
    if (carried.isEmpty())
        carried = TranslationManager::firstLocale;
    const auto found = packs.find(carried);
    return found == packs.end() ? nullptr : &found->second;
}

} // namespace

/// Qt's own words, such as those of the file dialog and the sizes and dates that it shows, in the locale's language.
/// They come with Qt, and a language for which Qt has none keeps its English.
class TranslationManager::QtTranslation {
public:
    void follow(const QString& locale)
    {
        QLocale::setDefault(QLocale(locale));
        if (!QCoreApplication::instance())
            return;
        QCoreApplication::removeTranslator(&_translator);
        // "qt_de" names the files of each part of Qt in German; "de_AT" finds it too.
        const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        if (_translator.load(QLocale(locale), QStringLiteral("qt"), QStringLiteral("_"), folder))
            QCoreApplication::installTranslator(&_translator);
    }

private:
    QTranslator _translator;
};

TranslationManager& TranslationManager::instance()
{
    static TranslationManager manager;
    return manager;
}

TranslationManager::TranslationManager()
    : _qtTranslation(std::make_unique<QtTranslation>())
{
    reset();
}

TranslationManager::~TranslationManager() = default;

QString TranslationManager::carriedLocaleFor(const QString& locale)
{
    const std::map<QString, LanguagePack>& packs = carriedPacks();
    if (packs.contains(locale))
        return locale;
    for (const auto& [carried, pack] : packs) {
        if (languageOf(carried) == languageOf(locale))
            return carried;
    }
    return {};
}

void TranslationManager::addPack(const QString& locale, LanguagePack pack)
{
    _packs.emplace(locale, std::move(pack));
    if (_localeChain.contains(locale))
        dispatchEvent(Event::CHANGE);
}

bool TranslationManager::hasPack(const QString& locale) const
{
    return _packs.contains(locale) || carriedPacks().contains(locale);
}

void TranslationManager::setLocaleChain(const QStringList& locales)
{
    if (locales == _localeChain)
        return;
    _localeChain = locales;
    for (const QString& locale : locales) {
        if (_packs.contains(locale))
            continue;
        if (const auto carried = carriedPacks().find(locale); carried != carriedPacks().end())
            _packs.emplace(locale, carried->second);
    }
    _qtTranslation->follow(locales.value(0, firstLocale));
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
    // A downloaded pack may lack a key that this version of the shell shows: the carried text is better than the key.
    for (const QString& locale : _localeChain) {
        if (const LanguagePack* carried = nearestCarriedPack(locale)) {
            if (std::optional<QString> text = carried->find(bundle, key))
                return text;
        }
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
