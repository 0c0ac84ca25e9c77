#pragma once

#include "ryPlatform/events/EventDispatcher.h"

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
    /// The caller owns the reply.
    QNetworkReply* send(const HttpRequest& request);

private:
    void readRoots(const QString& caFile);

    QNetworkAccessManager _manager;
    QString _caFile;
    /// Even an empty one would load the TLS library. It belongs to the reader while there is one.
    std::optional<QSslConfiguration> _trust;
    std::unique_ptr<QThread> _reader;
};

} // namespace ry
