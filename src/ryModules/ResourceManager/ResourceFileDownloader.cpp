#include "ryModules/ResourceManager/ResourceFileDownloader.h"

#include "ryCommonLibrary/tools/server/ServerRequest.h"
#include "ryCommonLibrary/tools/workers/RyWorker.h"
#include "ryPlatform/Trace.h"
#include "ryPlatform/events/CallLater.h"
#include "ryPlatform/events/ProgressEvent.h"
#include "ryPlatform/files/Files.h"
#include "ryPlatform/files/Storage.h"

#include <QFile>
#include <QUrl>

namespace ry {
namespace {

constexpr QLatin1String resolutionEndpoint("/RyResourcesResolutionAPI&targetPath=");

/// A path that is appended to a bare host name must open with a slash, or it would go on spelling the host.
bool staysOnServer(const QString& serverURL, const QString& filePath)
{
    return filePath.startsWith(u'/') || (!filePath.isEmpty() && !QUrl(serverURL).path().isEmpty());
}

qint64 toSize(const QJsonValue& value)
{
    // Large enough for any file, and small enough for sums.
    constexpr double limit = 1e12;
    const double size = value.toVariant().toDouble();
    return size > 0 ? qint64(std::min(size, limit)) : 0;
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
    if (autoload)
        callLater(this, [this] { init(); });
}

ResourceFileDownloader::~ResourceFileDownloader() = default;

void ResourceFileDownloader::init()
{
    const Result<QString> path = files::resolveInside(storage::directory(), _destination);
    if (!path)
        return fail(path.error());
    _destinationPath = *path;

    ServerRequest& request =
        prepare(_serverURL + resolutionEndpoint + _onlinePath, &ResourceFileDownloader::onResolved);
    trace(request.currentURL());
    request.makeRequest();
}

void ResourceFileDownloader::onResolved()
{
    const ServerAnswer answer = std::exchange(_request, nullptr)->data();
    const QString filePath = answer[u"filePath"].toString();
    if (!staysOnServer(_serverURL, filePath))
        return fail("The server names no path of its own for " + _onlinePath);

    _downloadURL = _serverURL + filePath;
    _fileSize = toSize(answer[u"fileSize"]);
    proceedTo(&ResourceFileDownloader::download);
}

void ResourceFileDownloader::download()
{
    ServerRequest& request = prepare(_downloadURL, &ResourceFileDownloader::onDownloaded);
    request.setExpectsFile(true);
    request.addEventListener(ProgressEvent::PROGRESS, this, [this](ProgressEvent event) { dispatchEvent(event); });
    request.makeRequest();
}

void ResourceFileDownloader::onDownloaded()
{
    const ServerAnswer answer = std::exchange(_request, nullptr)->data();
    _temporaryFile = StagedFile::write(temporaryPath(), answer.bytes());
    if (!_temporaryFile)
        return fail(_temporaryFile.error());
    proceedTo(&ResourceFileDownloader::finalize);
}

void ResourceFileDownloader::finalize()
{
    if (_inPlace)
        return onInPlace();
    if (!_temporaryFile)
        return fail(_temporaryFile.error());
    if (_extract)
        return unpack();
    if (const Status moved = _temporaryFile->moveTo(_destinationPath); !moved)
        return fail(moved.error());
    onInPlace();
}

void ResourceFileDownloader::unpack()
{
    if (_unzipper)
        return;
    _unzipper = std::make_unique<RyWorker>("RyWorkerUnzipper", true);
    _unzipper->addEventListener(Event::COMPLETE, this, [this] {
        _unzipper.reset();
        QFile::remove(temporaryPath());
        onInPlace();
    });
    _unzipper->addEventListener(ErrorEvent::ERROR, this, [this](const ErrorEvent& error) {
        _unzipper.reset();
        fail(error.text, error.code);
    });
    _unzipper->start({temporaryPath(), storage::directory()});
}

void ResourceFileDownloader::onInPlace()
{
    _inPlace = true;
    dispatchEvent(Event::COMPLETE);
}

ServerRequest& ResourceFileDownloader::prepare(const QString& url, Step onComplete)
{
    _request = std::make_unique<ServerRequest>(ServerRequest::literal(url), _dataController, nullptr,
                                               /*autoRequest=*/false, /*sessionTimeoutReset=*/false);
    _request->addEventListener(Event::COMPLETE, this, onComplete);
    _request->addEventListener(ErrorEvent::ERROR, this, [this](ErrorEvent error) {
        _request.reset();
        dispatchEvent(error);
    });
    return *_request;
}

void ResourceFileDownloader::proceedTo(Step next)
{
    if (_autoload)
        (this->*next)();
    else
        dispatchEvent(Event::COMPLETE);
}

/// For the failures that no request has logged.
void ResourceFileDownloader::fail(const QString& text, int code)
{
    trace(text);
    dispatchEvent(ErrorEvent(text, code));
}

QString ResourceFileDownloader::temporaryPath() const
{
    return _destinationPath + ".tmp";
}

} // namespace ry
