/*
 * Carries one switch from finding the pack to making its language the only one in the locale
 * chain. `load` picks the source: a stored pack passes through a `ModuleMarshaller` to `packReady`
 * and then `switchLanguage`, a carried one goes to `switchLanguage` directly, and trouble ends in
 * `fail`. A counter shared by all loaders tells a loader whether a later switch has been asked
 * for.
 */
#include "ryCore/uiManager/LanguageLoader.h"

#include "ryCommonLibrary/events/DamagedFileEvent.h"
#include "ryCore/uiManager/ModuleMarshaller.h"
#include "ryPlatform/Trace.h"
#include "ryPlatform/device/Device.h"
#include "ryPlatform/events/CallLater.h"
#include "ryPlatform/events/ErrorEvent.h"
#include "ryPlatform/files/Files.h"
#include "ryPlatform/files/Storage.h"
#include "ryPlatform/translation/TranslationManager.h"

#include <QFileInfo>

namespace ry {
namespace {

constexpr QLatin1String localeFolder("locale");

// If one loader takes number 1 and another takes 2 before the first has its pack, the first finds
// 1 unequal to 2 in `switchLanguage` and cancels, whichever pack arrives first.
quint64 latestSwitch = 0;

} // namespace

LanguageLoader::LanguageLoader(QString language)
    : _language(std::move(language))
{
    trace("Used Operation System:" + Device::current().platformCode());
}

LanguageLoader::~LanguageLoader() = default;

void LanguageLoader::load()
{
    _switchNumber = ++latestSwitch;
    if (!Device::current().isIOS())
        loadPack();
    else if (TranslationManager::instance().hasPack(_language))
        switchLanguage();
    else
        fail(QStringLiteral("The application carries no pack for it"));
}

void LanguageLoader::loadPack()
{
    const Result<QString> path = files::resolveInside(storage::path(localeFolder), _language + LanguagePack::suffix);
    if (!path) {
        fail(path.error());
        return;
    }
    // The application's own pack serves until the server has sent one, as at the first start.
    if (!QFileInfo::exists(*path) && TranslationManager::instance().hasPack(_language)) {
        // Deferred, as the marshaller's report is, so that on this path too a caller can add its
        // listeners after `load` has returned.
        callLater(this, [this] { switchLanguage(); });
        return;
    }
    // Set only when the stored file is about to be read. `fail` takes an empty path as the sign
    // that no file is to blame.
    _packPath = *path;
    _marshaller = std::make_unique<ModuleMarshaller>(*path);
    _marshaller->addEventListener(ModuleMarshaller::READY, this, &LanguageLoader::packReady);
    _marshaller->addEventListener(ErrorEvent::ERROR, this, [this](const ErrorEvent& error) { fail(error.text); });
    _marshaller->loadModule();
}

void LanguageLoader::packReady()
{
    // The marshaller dies at the end of this statement, so the pack must be copied; a reference to
    // it would dangle.
    const LanguagePack pack = std::exchange(_marshaller, nullptr)->pack();

    // Replacing the pack in use is a change, and whoever hears of it may start the next switch and delete this loader.
    const Weak<LanguageLoader> self(this);
    TranslationManager::instance().addPack(_language, pack);
    if (self)
        switchLanguage();
}

void LanguageLoader::switchLanguage()
{
    if (_switchNumber != latestSwitch) {
        dispatchEvent(Event::CANCEL);
        return;
    }
    // A change of the chain can reach listeners that delete this loader, hence the check before
    // `complete` is sent.
    const Weak<LanguageLoader> self(this);
    TranslationManager::instance().setLocaleChain({_language});
    if (self)
        dispatchEvent(Event::COMPLETE);
}

void LanguageLoader::fail(const QString& reason)
{
    const QString text = QStringLiteral("Cannot switch to the language \"%1\": %2").arg(_language, reason);
    trace(text);
    // The damage report needs a stored file that exists. A missing pack ends in the error event
    // alone.
    if (!_packPath.isEmpty() && QFileInfo::exists(_packPath)) {
        const Weak<LanguageLoader> self(this);
        dispatchEvent(DamagedFileEvent(localeFolder + u'/' + QFileInfo(_packPath).fileName(), reason));
        if (!self)
            return;
    }
    dispatchEvent(ErrorEvent(text));
}

} // namespace ry
