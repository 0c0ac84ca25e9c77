#pragma once

#include "ryPlatform/events/EventDispatcher.h"

#include <QNetworkAccessManager>
#include <QSslConfiguration>

class QThread;

namespace ry {

struct HttpRequest;

/// The connections, cookies and trusted roots that all `HttpClient`s share. It ends with the application.
class Network : public virtual EventDispatcher {
public:
    static Network& instance();
    ~Network() override;

    /// Whether the request can be sent now. If not, the root certificates that it needs are being read, which takes
    /// several frames and so happens on a thread; `change` says when to ask again.
    bool prepare(const HttpRequest& request);
    /// The caller owns the reply.
    QNetworkReply* send(const HttpRequest& request);

private:
    void readRoots(const QString& caFile);

    QNetworkAccessManager _manager;
    QString _caFile;
    QSslConfiguration _trust; ///< Belongs to the reader while there is one.
    std::unique_ptr<QThread> _reader;
};

} // namespace ry
