#pragma once

#include "ryPlatform/events/EventDispatcher.h"
#include "ryPlatform/http/CertificateCheck.h"

#include <QNetworkAccessManager>
#include <QSslConfiguration>

#include <optional>

class QThread;

namespace ry {

struct HttpRequest;

/// The roots that an encrypted connection trusts: those in `caFile`, if it names one, and the system's. Reading them
/// takes some frames.
QList<QSslCertificate> trustedRoots(const QString& caFile);

/// The connections, cookies and trusted roots that all `HttpClient`s share. It ends with the application.
class Network : public virtual EventDispatcher {
public:
    static Network& instance();
    ~Network() override;

    /// Whether the request can be sent now. If not, the TLS library and the root certificates are being loaded, which
    /// takes several frames and so happens on a thread; `change` says when to ask again.
    bool prepare(const HttpRequest& request);
    /// The caller owns the reply. A server's certificate passes Qt's own verification and then `CertificateCheck`;
    /// where only the latter refuses it, the reply is aborted before anything is sent. Either way `refusal` says why.
    QNetworkReply* send(const HttpRequest& request);
    /// Why the server of a reply that `send` made was refused, such as "The server's certificate is not made out to
    /// localhost.": empty where there is no more to say than that it is not trusted, null where it was not refused
    /// for its certificate.
    static QString refusal(const QNetworkReply& reply);

private:
    void readRoots(const QString& caFile);
    const CertificateCheck& check();

    QNetworkAccessManager _manager;
    QString _caFile;
    /// Even an empty one would load the TLS library. They belong to the reader while there is one.
    std::optional<QSslConfiguration> _trust;
    std::optional<CertificateCheck> _check;
    std::unique_ptr<QThread> _reader;
};

} // namespace ry
