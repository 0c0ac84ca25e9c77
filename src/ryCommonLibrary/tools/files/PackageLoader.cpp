#include "ryCommonLibrary/tools/files/PackageLoader.h"

#include "ryCommonLibrary/tools/files/ZipLoader.h"
#include "ryPlatform/Trace.h"
#include "ryPlatform/classes/Package.h"
#include "ryPlatform/events/Outcome.h"

namespace ry {
namespace {

Status loadLibraryOf(const ZipLoader& archive)
{
    const Result<QByteArray> library = archive.content();
    if (!library)
        return library.failure();
    const Result<QByteArray> signature = archive.getFile(package::signatureEntry);
    if (!signature)
        return Failure{"It has no signature. " + signature.error()};
    return package::loadLibrary(*library, *signature);
}

} // namespace

PackageLoader::PackageLoader(QString path)
    : _path(std::move(path))
{
}

PackageLoader::~PackageLoader() = default;

void PackageLoader::load()
{
    _zipLoader = std::make_unique<ZipLoader>(_path, package::libraryEntry);
    listenForOutcome(*_zipLoader, this, &PackageLoader::archiveRead);
    _zipLoader->load();
}

void PackageLoader::archiveRead(const Status& outcome)
{
    Status loaded = outcome ? loadLibraryOf(*_zipLoader) : outcome;
    _zipLoader.reset();
    if (!loaded) {
        loaded = Failure{QStringLiteral("Cannot load the package %1: %2").arg(_path, loaded.error())};
        trace(loaded.error());
    }
    dispatchOutcome(*this, loaded);
}

} // namespace ry
