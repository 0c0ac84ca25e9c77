/*
 * Reads a language pack in one deferred step: `loadModule` queues the work, `readPack` resolves,
 * reads, parses and checks, and one event tells the outcome.
 */
#include "ryCore/uiManager/ModuleMarshaller.h"

#include "ryPlatform/events/CallLater.h"
#include "ryPlatform/events/ErrorEvent.h"
#include "ryPlatform/files/Files.h"
#include "ryPlatform/files/Storage.h"
#include "ryPlatform/translation/TranslationManager.h"

namespace ry {
namespace {

Result<LanguagePack> readPack(const QString& url)
{
    const Result<QString> path = storage::resolve(url);
    // Each step runs only if the one before succeeded, so the error that comes out is that of the
    // first step to fail.
    const Result<QByteArray> bytes = path ? files::read(*path) : path.failure();
    Result<LanguagePack> pack = bytes ? LanguagePack::parse(*bytes) : bytes.failure();
    if (pack && !pack->hasBundle(TranslationManager::shellBundle))
        return Failure{"The language pack lacks the bundle " + TranslationManager::shellBundle};
    return pack;
}

} // namespace

ModuleMarshaller::ModuleMarshaller(QString url)
    : _url(std::move(url))
{
}

void ModuleMarshaller::loadModule()
{
    callLater(this, [this] {
        Result<LanguagePack> pack = readPack(_url);
        if (!pack) {
            dispatchEvent(ErrorEvent(pack.error()));
            return;
        }
        // Stored before `ready` goes out, because listeners fetch it through `pack`. Nothing may
        // touch this object after that dispatch, since `LanguageLoader` deletes it in its handler.
        _pack = std::move(*pack);
        dispatchEvent(READY);
    });
}

} // namespace ry
