/*
 * Locates, fetches, checks and places one file. `init` gets its path and size from the server,
 * `download` streams it to a temporary file and checks it, and `finalize` moves or unpacks it.
 * Without `autoload` the owner calls the next step after each `complete`; with it, `proceedTo`
 * does so directly. `_request` holds the request that is running, and its handlers empty it before
 * they go on, since the next step puts its own there.
 */
#include "ryModules/ResourceManager/ResourceFileDownloader.h"

#include "ryCommonLibrary/tools/files/ArchiveRules.h"
#include "ryCommonLibrary/tools/server/ServerRequest.h"
#include "ryCommonLibrary/tools/workers/RyWorker.h"
#include "ryPlatform/Trace.h"
#include "ryPlatform/classes/Package.h"
#include "ryPlatform/events/CallLater.h"
#include "ryPlatform/events/ProgressEvent.h"
#include "ryPlatform/files/Files.h"
#include "ryPlatform/files/Storage.h"
#include "ryPlatform/zip/ZipArchive.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace ry {
namespace {

constexpr QLatin1String resolutionEndpoint("/RyResourcesResolutionAPI&targetPath=");

/// A path that is appended to a bare host name must open with a slash, or it would go on spelling the host.
bool staysOnServer(const QString& serverURL, const QString& filePath)
{
    // On the bare host "server", the path "files/a" would give "serverfiles/a", which is another
    // host. Where the URL already has a path, the same text only extends that path. An empty path
    // is refused in both cases.
    return filePath.startsWith(u'/') || (!filePath.isEmpty() && !QUrl(serverURL).path().isEmpty());
}

/// None when the answer gives no size that could be one.
std::optional<qint64> toSize(const QJsonValue& value)
{
    // Large enough for any file, and small enough for sums.
    constexpr double limit = 1e12;
    // Stays false for anything but a number or a text, such as null. The text "1024" is taken as
    // 1024, while "12 kB" is not a number and gives none.
    bool isNumber = false;
    const double size = value.isDouble() || value.isString() ? value.toVariant().toDouble(&isNumber) : -1;
    // The range is tested before the conversion, because converting a double that does not fit the
    // integer is undefined.
    return isNumber && size >= 0 && size <= limit ? std::optional(qint64(size)) : std::nullopt;
}

/// The characters that would end the path of the request or change its meaning.
QString escapedPath(QString path)
{
    // The percent sign has to come first, or it would escape the escapes: "a b" would become
    // "a%2520b" instead of "a%20b".
    return path.replace(u'%', "%25").replace(u'#', "%23").replace(u'?', "%3F").replace(u' ', "%20");
}

} // namespace

ResourceFileDownloader::ResourceFileDownloader(QString serverURL, QString onlinePath, QString destination, bool extract,
                                               IDataController* dataController, bool autoload)
    : _serverURL(std::move(serverURL))
    , _onlinePath(std::move(onlinePath))
    , _destination(std::move(destination))
    , _dataController(dataController)
    , _extract(extract)
    , _autoload(autoload)
{
    // Put off to the event loop, so that the creator can add its listeners before the first step
    // can fail.
    if (autoload)
        callLater(this, [this] { init(); });
}

// `_temporaryFile` holds a file only after the checks have passed, so this concerns one that was
// downloaded but not put in place.
ResourceFileDownloader::~ResourceFileDownloader()
{
    // A file that never gets to its place would only fill the storage.
    if (_temporaryFile && !_inPlace)
        QFile::remove(temporaryPath());
}

void ResourceFileDownloader::init()
{
    const Result<QString> path = files::resolveInside(storage::directory(), _destination);
    if (!path)
        return fail(path.error(), DownloadCause::ServerRefused);
    // `temporaryPath` builds on this, so `download` needs an `init` that has succeeded.
    _destinationPath = *path;

    ServerRequest& request =
        prepare(_serverURL + resolutionEndpoint + escapedPath(_onlinePath), &ResourceFileDownloader::onResolved);
    trace(request.currentURL());
    request.makeRequest();
}

void ResourceFileDownloader::onResolved()
{
    const ServerAnswer answer = std::exchange(_request, nullptr)->data();
    const QString filePath = answer[u"filePath"].toString();
    // An answer without the field gives an empty text and ends here too.
    if (!staysOnServer(_serverURL, filePath))
        return fail("The server names no path of its own for " + _onlinePath, DownloadCause::ServerRefused);

    _downloadURL = _serverURL + filePath;
    // A missing size is no failure yet; the length in the header of the download can still confirm
    // the file.
    _fileSize = toSize(answer[u"fileSize"]);
    // With a limit of 1000, a size of 1000 passes and 1001 is refused. A negative limit switches
    // the test off.
    if (_fileSize && _maxSize >= 0 && *_fileSize > _maxSize)
        return fail(QStringLiteral("%1 is announced with %2 bytes, more than the %3 that it may have")
                        .arg(_onlinePath)
                        .arg(*_fileSize)
                        .arg(_maxSize),
                    DownloadCause::TooLarge);
    proceedTo(&ResourceFileDownloader::download);
}

void ResourceFileDownloader::download()
{
    ServerRequest& request = prepare(_downloadURL, &ResourceFileDownloader::onDownloaded);
    request.setDownloadTo(temporaryPath());
    // The limit is set here as well, since the server may have announced no size or a wrong one.
    request.setMaxAnswerSize(_maxSize);
    request.addEventListener(ProgressEvent::PROGRESS, this, [this](ProgressEvent event) { dispatchEvent(event); });
    request.makeRequest();
}

void ResourceFileDownloader::onDownloaded()
{
    // Read in the same expression that gives up the request, as it cannot be asked afterwards.
    const bool lengthConfirmed = std::exchange(_request, nullptr)->isAnswerLengthConfirmed();
    if (const std::optional<Refusal> refusal = refusalOfDownload(lengthConfirmed)) {
        // The failure's listeners may delete this downloader.
        QFile::remove(temporaryPath());
        return fail(refusal->text, refusal->cause);
    }
    // From here on `finalize` and `waitUntilSafe` have a file to work with. One that was refused
    // never gets this far.
    _temporaryFile = StagedFile::written(temporaryPath());
    proceedTo(&ResourceFileDownloader::finalize);
}

/// A body without a stated length ends where the connection does, and a connection may break anywhere, so either the
/// announced size or the length in the answer's header has to confirm it. An archive must fit. And code is checked
/// before it replaces any that works; loading checks it again, since storage can be changed.
std::optional<ResourceFileDownloader::Refusal> ResourceFileDownloader::refusalOfDownload(bool lengthConfirmed) const
{
    // The sizes must be equal, so a file that is too long fails like one that is cut off. Of 5000
    // announced bytes, 4096 or 5001 are refused. A size that matches is enough, whatever the
    // header said.
    if (const qint64 received = QFileInfo(temporaryPath()).size(); _fileSize && received != *_fileSize)
        return Refusal{
            QStringLiteral("%1 arrived with %2 of its %3 bytes").arg(_onlinePath).arg(received).arg(*_fileSize),
            DownloadCause::ConnectionBroken};
    if (!_fileSize && !lengthConfirmed)
        return Refusal{
            QStringLiteral("%1 arrived with neither a size nor a length that would show it whole").arg(_onlinePath),
            DownloadCause::LengthUnconfirmed};
    if (_extract)
        return refusalOfArchive();
    if (!_destination.endsWith(package::suffix))
        return std::nullopt;
    // Reading comes before verifying, because the signature is part of the contents. It also keeps
    // a damaged package apart from one whose signature is refused.
    const Result<package::Contents> contents = package::read(temporaryPath());
    if (!contents)
        return Refusal{QStringLiteral("The package %1 is damaged: %2").arg(_onlinePath, contents.error()),
                       DownloadCause::FileDamaged};
    if (const auto verified = package::verify(contents->library, contents->signature); !verified)
        return Refusal{QStringLiteral("The package %1 is refused: %2").arg(_onlinePath, verified.error()),
                       DownloadCause::PackageUnsigned};
    return std::nullopt;
}

/// Refused before any of it is written.
std::optional<ResourceFileDownloader::Refusal> ResourceFileDownloader::refusalOfArchive() const
{
    const Result<ZipArchive> archive = ZipArchive::open(temporaryPath());
    if (!archive)
        return Refusal{QStringLiteral("The archive %1 is damaged: %2").arg(_onlinePath, archive.error()),
                       DownloadCause::FileDamaged};
    if (const Status fits = archive->checkUnpackedSize(); !fits)
        return Refusal{QStringLiteral("The archive %1 is refused: %2").arg(_onlinePath, fits.error()),
                       DownloadCause::TooLarge};
    return std::nullopt;
}

void ResourceFileDownloader::finalize()
{
    // A repeated call only reports `complete` again; the temporary file is gone by now.
    if (_inPlace)
        return onInPlace();
    // Without a finished download this is the failure that the member starts with, and its text is
    // reported.
    if (!_temporaryFile)
        return fail(_temporaryFile.error(), DownloadCause::ServerRefused);
    if (_extract)
        return unpack();
    if (const Status moved = _temporaryFile->moveTo(_destinationPath); !moved)
        return fail(moved.error(), storageCause(moved.failure().remedy));
    onInPlace();
}

Status ResourceFileDownloader::waitUntilSafe() const
{
    // With nothing to wait for this succeeds. A missing download is left for `finalize` to report.
    return _inPlace || !_temporaryFile ? Status() : _temporaryFile->waitUntilSafe();
}

Result<QStringList> ResourceFileDownloader::placedNames() const
{
    // Tested first, because an archive that has been unpacked no longer exists and could not be
    // opened below.
    if (_inPlace)
        return QStringList();
    if (!_extract)
        return QStringList{_destination};
    const Result<ZipArchive> archive = ZipArchive::open(temporaryPath());
    if (!archive)
        return archive.failure();
    // The worker in `unpack` gets the names of the same rules. The two have to agree, since the
    // caller sets aside the files that are listed here before they are overwritten.
    return archive->fileDestinations(storage::directory(), archiveRules::inStorage());
}

void ResourceFileDownloader::unpack()
{
    // A second call while the worker runs is ignored, so the archive is not unpacked twice at
    // once.
    if (_unzipper)
        return;
    _unzipper = std::make_unique<RyWorker>("RyWorkerUnzipper", true);
    _unzipper->addEventListener(Event::COMPLETE, this, [this] {
        _unzipper.reset();
        // Unpacking leaves the archive where it is, unlike a move, so it is deleted here. After a
        // failure it stays until the destructor removes it.
        QFile::remove(temporaryPath());
        onInPlace();
    });
    _unzipper->addEventListener(ErrorEvent::ERROR, this, [this](const ErrorEvent& error) {
        _unzipper.reset();
        // A failure to write is told by its code, and its remedy decides the cause. Any other
        // error is put down to the archive.
        const bool ofStorage = error.code == files::storageFailureCode;
        fail(error.text, ofStorage ? storageCause(error.remedy) : DownloadCause::FileDamaged, error.code);
    });
    _unzipper->start({temporaryPath(), storage::directory(), archiveRules::inStorage().names()});
}

void ResourceFileDownloader::onInPlace()
{
    // Set before the event, since a listener may delete this downloader, and the destructor looks
    // at the flag.
    _inPlace = true;
    dispatchEvent(Event::COMPLETE);
}

ServerRequest& ResourceFileDownloader::prepare(const QString& url, Step onComplete)
{
    // The request is not sent yet, so the caller can still set a target, a limit or listeners. It
    // has to call `makeRequest` itself.
    _request = std::make_unique<ServerRequest>(ServerRequest::literal(url), _dataController, nullptr,
                                               /*autoRequest=*/false, /*sessionTimeoutReset=*/false);
    _request->addEventListener(Event::COMPLETE, this, onComplete);
    // The event is taken by value, because it is still needed after the request that sent it has
    // been destroyed.
    _request->addEventListener(ErrorEvent::ERROR, this, [this](ErrorEvent error) {
        _request.reset();
        _failureCause = causeOf(error);
        dispatchEvent(error);
    });
    return *_request;
}

// Ends the first two steps only. `finalize` reports through `onInPlace`, which dispatches
// `complete` with `autoload` too.
void ResourceFileDownloader::proceedTo(Step next)
{
    if (_autoload)
        (this->*next)();
    else
        dispatchEvent(Event::COMPLETE);
}

/// For the failures that no request has logged.
void ResourceFileDownloader::fail(const QString& text, DownloadCause cause, int code)
{
    // Set first, so that listeners of the error can already ask for the cause.
    _failureCause = cause;
    trace(text);
    dispatchEvent(ErrorEvent(text, code));
}

QString ResourceFileDownloader::temporaryPath() const
{
    // In the folder of the destination, so that putting a file in place can be a mere rename:
    // "modules/a.zip" is staged as "modules/a.zip.tmp".
    return _destinationPath + ".tmp";
}

} // namespace ry
