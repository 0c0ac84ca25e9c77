#pragma once

#include "ryPlatform/clock/Timer.h"
#include "ryPlatform/events/EventDispatcher.h"
#include "ryPlatform/http/HttpEvent.h"
#include "ryPlatform/http/HttpRequest.h"

#include <QPointer>

#include <optional>

class QNetworkReply;

namespace ry {

/// Runs one transfer at a time. All clients share their connections and cookies, and certificates are always verified.
///
/// Every report comes from the event loop: `HttpEvent::STATUS` and `progress`, then exactly one of `complete`,
/// `HttpEvent::IO_ERROR` and `HttpEvent::SECURITY_ERROR`. An error status ends in an I/O error, and so does an answer
/// that is cut short. Deleting the client closes the transfer.
class HttpClient : public virtual EventDispatcher {
public:
    /// Which bytes `progress` counts.
    enum class Progress { Received, Sent };

    HttpClient();
    ~HttpClient() override;

    /// Closes a transfer that is under way and starts this one.
    void load(const HttpRequest& request, Progress progress = Progress::Received);
    /// Abandons the transfer without a report.
    void close();

    /// The whole answer of the last transfer; none unless that has completed.
    const std::optional<QByteArray>& data() const { return _data; }

private:
    void send(const HttpRequest& request, Progress progress);
    void readFile(const QString& location);
    void onProgress(qint64 done, qint64 total, bool counted);
    bool reportStatus();
    void onFinished();
    void complete(QByteArray answer);
    void fail(const QString& reason);
    void refuse(const QString& reason);

    QPointer<QNetworkReply> _reply;
    std::optional<QByteArray> _data;
    std::chrono::milliseconds _idleTimeout{};
    Timer _idleTimer;
    int _status = 0;
    int _transfer = 0; ///< Changes whenever a transfer ends, so that what it left in the event queue can tell.
};

} // namespace ry
