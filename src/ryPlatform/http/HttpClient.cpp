#include "ryPlatform/http/HttpClient.h"

#include "ryPlatform/events/CallLater.h"
#include "ryPlatform/events/ProgressEvent.h"
#include "ryPlatform/files/Files.h"
#include "ryPlatform/files/Storage.h"
#include "ryPlatform/http/Network.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkReply>

#include <cerrno>

namespace ry {
namespace {

/// What an answer that goes to a file may hold in memory on its way.
constexpr qint64 sinkBuffer = qint64(1) << 20;

bool isRemote(const QString& url)
{
    return url.startsWith(u"https://", Qt::CaseInsensitive) || url.startsWith(u"http://", Qt::CaseInsensitive);
}

constexpr QLatin1String noTrust("no trusted connection to the server could be made");

/// Qt's own texts quote the URL or the host.
QString describe(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
        return "the server refused the connection";
    case QNetworkReply::RemoteHostClosedError:
        return "the server closed the connection too early";
    case QNetworkReply::HostNotFoundError:
        return "the server was not found";
    case QNetworkReply::TimeoutError:
        return "the connection timed out";
    case QNetworkReply::ProtocolUnknownError:
        return "the URL is not valid";
    default:
        return QStringLiteral("network failure %1").arg(int(error));
    }
}

} // namespace

HttpClient::HttpClient()
    : _idleTimer([this] { fail("the server does not answer"); })
{
}

HttpClient::~HttpClient()
{
    close();
}

void HttpClient::load(const HttpRequest& request, Progress progress)
{
    close();
    _data.reset();
    _received = 0;
    _lengthConfirmed = false;
    _maxSize = request.maxSize;
    _lastActivity = Clock::instance().now();
    if (const Status opened = openSink(request.saveTo); !opened) {
        callLater(this, [this, opened, transfer = _transfer] {
            if (transfer == _transfer)
                failToStore(opened.error(), opened.failure().remedy);
        });
        return;
    }
    if (isRemote(request.url)) {
        send(request, progress);
        return;
    }
    callLater(this, [this, request, transfer = _transfer] {
        if (transfer != _transfer)
            return;
        if (request.method == HttpRequest::Method::Get)
            readFile(request.url);
        else
            fail("only a server can take a post");
    });
}

void HttpClient::close()
{
    ++_transfer;
    _status = 0;
    _idleTimer.stop();
    // Half a file is of no use to anybody, and would fill the storage. Closing may fail on a full disk, and then
    // `QFile::remove` would keep it.
    if (const std::unique_ptr<QFile> sink = std::move(_sink)) {
        sink->close();
        QFile::remove(sink->fileName());
    }
    if (QNetworkReply* reply = std::exchange(_reply, nullptr)) {
        // This may run inside one of the reply's signals, where Qt does not survive an abort.
        QObject::disconnect(reply, nullptr, reply, nullptr);
        QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection);
        reply->deleteLater();
    }
}

void HttpClient::send(const HttpRequest& request, Progress progress)
{
    Network& network = Network::instance();
    if (!network.prepare(request)) {
        network.addEventListenerOnce(Event::CHANGE, this, [this, request, progress, transfer = _transfer] {
            if (transfer == _transfer)
                send(request, progress);
        });
        return;
    }
    // The time that the preparation took on a slow device is no silence of the server.
    _idleTimeout = request.idleTimeout;
    _idleTimer.startOnce(_idleTimeout);
    _lastActivity = Clock::instance().now();
    _reply = network.send(request);
    // Qt would otherwise take in what the socket has as fast as it comes, however slowly the disk writes it.
    if (_sink)
        _reply->setReadBufferSize(sinkBuffer);

    const auto on = [this](auto signal, auto handler) { QObject::connect(_reply, signal, _reply, handler); };
    // Qt's own download progress leaves out whatever arrives within a tenth of a second of its last report.
    on(&QNetworkReply::readyRead, [this, progress] { onReceived(progress == Progress::Received); });
    on(&QNetworkReply::uploadProgress,
       [this, progress](qint64 done, qint64 total) { onProgress(done, total, progress == Progress::Sent); });
    on(&QNetworkReply::metaDataChanged, [this] { reportStatus(); });
    on(&QNetworkReply::finished, [this] { onFinished(); });
}

Status HttpClient::openSink(const QString& path)
{
    if (path.isEmpty())
        return {};
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile::remove(path);
    auto sink = std::make_unique<QFile>(path);
    // Each write goes to the disk at once, so that a full one shows at the write.
    if (!sink->open(QIODevice::NewOnly | QIODevice::Unbuffered)) {
        const int reported = errno;
        // A folder in its place stays, and the system only says that something exists there.
        const int error = QFileInfo(path).isDir() ? EISDIR : reported;
        return Failure{"cannot create " + path + ": " + sink->errorString(), files::reasonOf(error)};
    }
    _sink = std::move(sink);
    return {};
}

void HttpClient::readFile(const QString& location)
{
    const Result<QString> path = storage::resolve(location);
    if (!path)
        return fail("the URL is not valid");

    // Reading a device or a pipe might never end.
    const Result<QByteArray> content = QFileInfo(*path).isFile() ? files::read(*path) : Failure{};
    if (!content)
        return fail("the file cannot be read");

    const int transfer = _transfer;
    if (exceedsMaxSize(content->size()) || !keep(*content))
        return;
    _lengthConfirmed = true;
    if (dispatchEvent(ProgressEvent(content->size(), content->size())) && transfer == _transfer)
        complete(_sink ? QByteArray() : *content);
}

void HttpClient::onReceived(bool counted)
{
    if (exceedsMaxSize(_received + _reply->bytesAvailable()))
        return;
    if (_sink && !keep(_reply->readAll()))
        return;
    onProgress(_sink ? _received : _reply->bytesAvailable(), std::max<qint64>(announcedLength(), 0), counted);
}

QByteArray HttpClient::peek(qint64 count) const
{
    return _reply && !_sink ? _reply->peek(count) : QByteArray();
}

/// Writes what has arrived to the file, if the answer goes to one. Returns false when the transfer has failed.
bool HttpClient::keep(const QByteArray& bytes)
{
    if (!_sink)
        return true;
    _received += bytes.size();
    if (_sink->write(bytes) == bytes.size())
        return true;
    const int error = errno;
    failToStore("cannot write " + _sink->fileName() + ": " + _sink->errorString(), files::reasonOf(error));
    return false;
}

/// Fails the transfer when the answer would grow beyond its bound.
bool HttpClient::exceedsMaxSize(qint64 size)
{
    if (_maxSize < 0 || size <= _maxSize)
        return false;
    close();
    dispatchEvent(HttpEvent(HttpEvent::IO_ERROR, HttpEvent::tooLargeError,
                            QStringLiteral("Stream error: the answer is larger than %1 bytes").arg(_maxSize)));
    return true;
}

/// -1 when the header announces none.
qint64 HttpClient::announcedLength() const
{
    const QVariant length = _reply->header(QNetworkRequest::ContentLengthHeader);
    return length.isValid() ? length.toLongLong() : -1;
}

void HttpClient::onProgress(qint64 done, qint64 total, bool counted)
{
    // Qt also reports "0 of 0" when a direction has nothing to carry.
    if (done <= 0)
        return;
    _idleTimer.startOnce(_idleTimeout);
    _lastActivity = Clock::instance().now();
    if (counted)
        dispatchEvent(ProgressEvent(done, std::max<qint64>(total, 0)));
}

/// Returns false when a listener has ended the transfer.
bool HttpClient::reportStatus()
{
    const int status = _reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status == 0 || status == std::exchange(_status, status))
        return true;
    if (exceedsMaxSize(announcedLength()))
        return false;
    _idleTimer.startOnce(_idleTimeout);
    _lastActivity = Clock::instance().now();
    const int transfer = _transfer;
    return dispatchEvent(HttpEvent(HttpEvent::STATUS, status)) && transfer == _transfer;
}

void HttpClient::onFinished()
{
    if (!reportStatus())
        return;

    const QNetworkReply::NetworkError error = _reply->error();
    if (const QString cause = Network::refusal(*_reply); !cause.isNull())
        refuse(noTrust + (cause.isEmpty() ? QString() : ". " + cause));
    else if (error == QNetworkReply::SslHandshakeFailedError)
        refuse(noTrust);
    else if (error == QNetworkReply::InsecureRedirectError)
        refuse("the server redirects to an unencrypted connection", HttpEvent::insecureRedirectError);
    else if (error == QNetworkReply::TooManyRedirectsError)
        fail("the server redirects in a loop", HttpEvent::redirectLoopError);
    else if (_status >= HttpEvent::firstErrorStatus)
        fail(QStringLiteral("the server answered with status %1").arg(_status));
    else if (error != QNetworkReply::NoError)
        fail(describe(error));
    else
        onReceivedWhole();
}

void HttpClient::onReceivedWhole()
{
    if (exceedsMaxSize(_received + _reply->bytesAvailable()))
        return;
    QByteArray answer = _reply->readAll();
    if (!keep(answer))
        return;
    if (_sink)
        answer.clear();
    else
        _received = answer.size();

    // Without a length, a connection that breaks looks like the end of the answer. With one, the answer has to match
    // it, whatever the transport made of an early end.
    const qint64 announced = announcedLength();
    if (announced >= 0 && announced != _received)
        return fail(QStringLiteral("the answer was cut short: %1 of %2 bytes").arg(_received).arg(announced));
    _lengthConfirmed = announced >= 0;
    complete(std::move(answer));
}

void HttpClient::complete(QByteArray answer)
{
    // The file is whole, so closing the transfer must not remove it.
    if (const std::unique_ptr<QFile> sink = std::move(_sink))
        sink->close();
    close();
    _data = std::move(answer);
    dispatchEvent(Event::COMPLETE);
}

void HttpClient::fail(const QString& reason, int code)
{
    close();
    dispatchEvent(HttpEvent(HttpEvent::IO_ERROR, code, "Stream error: " + reason));
}

void HttpClient::failToStore(const QString& reason, const QString& remedy)
{
    close();
    HttpEvent event(HttpEvent::IO_ERROR, HttpEvent::fileError, "File error: " + reason);
    event.remedy = remedy;
    dispatchEvent(event);
}

void HttpClient::refuse(const QString& reason, int code)
{
    close();
    dispatchEvent(HttpEvent(HttpEvent::SECURITY_ERROR, code, "Security error: " + reason));
}

} // namespace ry
