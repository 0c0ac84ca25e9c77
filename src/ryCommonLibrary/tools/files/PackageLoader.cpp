#include "ryCommonLibrary/tools/files/PackageLoader.h"

#include "ryPlatform/Trace.h"
#include "ryPlatform/classes/ClassRegistry.h"
#include "ryPlatform/classes/Package.h"
#include "ryPlatform/events/CallLater.h"
#include "ryPlatform/events/Outcome.h"
#include "ryPlatform/files/Storage.h"

#include <QPromise>
#include <QThreadPool>

namespace ry {

PackageLoader::PackageLoader(QString path)
    : _path(std::move(path))
{
}

PackageLoader::~PackageLoader() = default;

void PackageLoader::load()
{
    const Result<QString> nativePath = storage::resolve(_path);
    if (nativePath) {
        // Reading and checking start at once on a worker, several packages side by side, while the user-interface
        // thread goes on. The step from the event loop keeps its place in the order and waits only for what is not
        // done by then.
        auto promise = std::make_shared<QPromise<Result<package::VerifiedLibrary>>>();
        promise->start();
        _verified = promise->future();
        QThreadPool::globalInstance()->start([promise, path = *nativePath] {
            promise->addResult(package::readVerified(path));
            promise->finish();
        });
    }
    callLater(this, [this, failure = nativePath ? Status() : nativePath.failure()] {
        if (!failure)
            return finish(failure);
        const Result<package::VerifiedLibrary> verified = _verified.result();
        if (!verified)
            return finish(verified.failure());
        const qsizetype known = ClassRegistry::instance().registrations().size();
        const Status loaded = package::loadLibrary(*verified);
        _registered = ClassRegistry::instance().registrations().mid(known);
        finish(loaded);
    });
}

void PackageLoader::finish(Status loaded)
{
    if (!loaded) {
        loaded = Failure{QStringLiteral("Cannot load the package %1: %2").arg(_path, loaded.error()),
                         loaded.failure().remedy, loaded.failure().code};
        trace(loaded.error());
    }
    dispatchOutcome(*this, loaded);
}

} // namespace ry
