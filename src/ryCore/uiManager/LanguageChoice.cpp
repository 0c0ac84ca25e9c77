/*
 * Settles which language a start speaks and keeps the user's choice in one small XML file whose
 * text is the locale. `toSpeak` reads that choice back through `remembered` and tests each
 * candidate for a pack. Nothing is cached here, so each call of `remembered` reads the file again.
 */
#include "ryCore/uiManager/LanguageChoice.h"

#include "ryCommonLibrary/tools/files/XMLManager.h"
#include "ryPlatform/Trace.h"
#include "ryPlatform/device/Device.h"
#include "ryPlatform/files/Files.h"
#include "ryPlatform/files/Storage.h"
#include "ryPlatform/translation/TranslationManager.h"

#include <QFileInfo>

namespace ry::languageChoice {
namespace {

constexpr QLatin1String localeFolder("locale");

bool hasStoredPack(const QString& locale)
{
    // A locale that would lead out of the folder gives no path and so counts as having no pack.
    // `isFile` also turns down a directory of that name.
    const Result<QString> path = files::resolveInside(storage::path(localeFolder), locale + LanguagePack::suffix);
    return path && QFileInfo(*path).isFile();
}

/// On iOS the packs come only from the application itself.
bool isAtHand(const QString& locale)
{
    if (locale.isEmpty())
        return false;
    return TranslationManager::instance().hasPack(locale) || (!Device::current().isIOS() && hasStoredPack(locale));
}

} // namespace

QString remembered()
{
    const Result<XML> file = XMLManager::getXML(storage::path(fileName));
    if (!file) {
        trace(QStringLiteral("Ignoring %1: %2").arg(fileName, file.error()));
        return {};
    }
    return file->text().trimmed();
}

void remember(const QString& locale)
{
    // A missing or unreadable file reads as empty, so an empty locale is then not written either.
    if (remembered() == locale)
        return;
    if (const Status saved = files::replace(storage::path(fileName), XML("language", locale).toUtf8()); !saved)
        trace("The choice of language is not kept for the next start: " + saved.error());
}

QString toSpeak(const QString& defaultLocale)
{
    // With "de" remembered but without a pack, and "en" given with one, the second round returns
    // "en".
    for (const QString& locale : {remembered(), defaultLocale}) {
        if (isAtHand(locale))
            return locale;
    }
    const QString system = TranslationManager::carriedLocaleFor(Device::current().systemLanguage());
    return system.isEmpty() ? TranslationManager::firstLocale : system;
}

} // namespace ry::languageChoice
