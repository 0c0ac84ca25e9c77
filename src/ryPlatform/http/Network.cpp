#include "ryPlatform/http/Network.h"

#include "ryPlatform/Settings.h"
#include "ryPlatform/Trace.h"
#include "ryPlatform/files/Files.h"
#include "ryPlatform/http/HttpRequest.h"
#include "ryPlatform/text/Encodings.h"

#include <QCoreApplication>
#include <QNetworkReply>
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

constexpr char refusalProperty[] = "qelvoRefusal";

CertificateVerdict judge(const QNetworkReply& reply, const CertificateCheck& check, int level = 1)
{
    return check.judge(reply.sslConfiguration().peerCertificateChain(), reply.url().host(), level);
}

/// Qt's own verification has passed when this runs, and nothing has been sent yet.
void checkServer(QNetworkReply& reply, const CertificateCheck& check)
{
    const CertificateVerdict verdict = judge(reply, check);
    if (verdict.isTrusted)
        return;
    // Not null, even where there is no cause to name.
    reply.setProperty(refusalProperty, verdict.cause.isNull() ? QLatin1String("") : verdict.cause);
    reply.abort();
}

/// Qt has refused the server by itself and says little of why, such as "Unknown error" for a key that is too short
/// for the system's level of security, which is the second on most systems: it refuses RSA keys of 1024 bits, which
/// the first level allows.
void nameCause(QNetworkReply& reply, const CertificateCheck& check)
{
    QString cause = judge(reply, check).cause;
    if (cause.isEmpty())
        cause = judge(reply, check, 2).cause;
    if (!cause.isEmpty())
        reply.setProperty(refusalProperty, cause);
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
    _reader.reset(QThread::create([this, caFile] {
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        const QList<QSslCertificate> own = rootsIn(caFile);
        const QList<QSslCertificate> roots = own + QSslConfiguration::systemCaCertificates();
        // Naming any root stops Qt from looking up the system's on demand, so those have to be named too.
        if (!own.isEmpty())
            configuration.setCaCertificates(roots);
        _trust = std::move(configuration);
        _check.emplace(roots);
    }));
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
    QNetworkReply* reply =
        request.method == HttpRequest::Method::Post ? _manager.post(outgoing, request.body) : _manager.get(outgoing);
    // Also for each server that a redirection leads to, from http too. The caller's own handlers come later.
    QObject::connect(reply, &QNetworkReply::encrypted, reply, [this, reply] { checkServer(*reply, check()); });
    QObject::connect(reply, &QNetworkReply::sslErrors, reply, [this, reply] { nameCause(*reply, check()); });
    return reply;
}

const CertificateCheck& Network::check()
{
    // Only a redirection from http to https comes here before `prepare` has had the roots read.
    if (_reader)
        _reader->wait();
    if (!_check)
        _check.emplace(trustedRoots(settings::caFile()));
    return *_check;
}

QString Network::refusal(const QNetworkReply& reply)
{
    return reply.property(refusalProperty).toString();
}

} // namespace ry
