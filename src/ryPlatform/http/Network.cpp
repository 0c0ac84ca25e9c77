#include "ryPlatform/http/Network.h"

#include "ryPlatform/Settings.h"
#include "ryPlatform/Trace.h"
#include "ryPlatform/files/Files.h"
#include "ryPlatform/http/HttpRequest.h"
#include "ryPlatform/text/Encodings.h"

#include <QCoreApplication>
#include <QThread>

namespace ry {
namespace {

bool isEncrypted(const HttpRequest& request)
{
    return request.url.startsWith(u"https:", Qt::CaseInsensitive);
}

QList<QSslCertificate> rootsIn(const QString& caFile)
{
    if (caFile.isEmpty())
        return {};
    const Result<QByteArray> pem = files::read(caFile);
    const auto roots = pem ? QSslCertificate::fromData(*pem) : QList<QSslCertificate>();
    if (roots.isEmpty())
        trace("No root certificate can be read from " + caFile);
    return roots;
}

QSslConfiguration trusting(const QString& caFile)
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    const QList<QSslCertificate> roots = rootsIn(caFile);
    // Naming any root stops Qt from looking up the system's on demand, so those have to be named too.
    if (!roots.isEmpty())
        configuration.setCaCertificates(roots + QSslConfiguration::systemCaCertificates());
    return configuration;
}

} // namespace

QList<QSslCertificate> trustedRoots(const QString& caFile)
{
    return rootsIn(caFile) + QSslConfiguration::systemCaCertificates();
}

Network& Network::instance()
{
    static std::unique_ptr<Network> network;
    if (!network) {
        network = std::make_unique<Network>();
        // Its threads have to end while the application object is still whole.
        qAddPostRoutine([] { network.reset(); });
    }
    return *network;
}

Network::~Network()
{
    if (_reader)
        _reader->wait();
}

bool Network::prepare(const HttpRequest& request)
{
    if (!isEncrypted(request))
        return true;
    if (!_reader && (!_trust || _caFile != settings::caFile()))
        readRoots(settings::caFile());
    return !_reader;
}

void Network::readRoots(const QString& caFile)
{
    _caFile = caFile;
    _reader.reset(QThread::create([this, caFile] { _trust = trusting(caFile); }));
    QObject::connect(_reader.get(), &QThread::finished, &_manager, [this] {
        std::exchange(_reader, nullptr)->wait();
        dispatchEvent(Event::CHANGE);
    });
    _reader->start();
}

QNetworkReply* Network::send(const HttpRequest& request)
{
    // One stray percent sign would make QUrl escape all the others as well.
    QNetworkRequest outgoing(QUrl(escapeStrayPercents(request.url)));
    for (const auto& [name, value] : request.headers)
        outgoing.setRawHeader(name, value);
    if (!request.contentType.isEmpty())
        outgoing.setRawHeader("Content-Type", request.contentType);
    if (!request.followsRedirects)
        outgoing.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // `prepare` has read the roots before it lets an encrypted request go.
    if (isEncrypted(request) && _trust)
        outgoing.setSslConfiguration(*_trust);
    // Over HTTP/2 Qt puts the requests to one server on one connection; a request that is aborted while that
    // connection is being set up then takes the next one down with it, and that one is never sent.
    outgoing.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    return request.method == HttpRequest::Method::Post ? _manager.post(outgoing, request.body) : _manager.get(outgoing);
}

} // namespace ry
