#pragma once

#include "ryPlatform/Result.h"
#include "ryPlatform/clock/Timer.h"
#include "ryPlatform/events/EventDispatcher.h"
#include "ryPlatform/http/HttpEvent.h"
#include "ryPlatform/http/HttpRequest.h"

#include <QPointer>

#include <optional>

class QFile;
class QNetworkReply;

namespace ry {

/// Runs one transfer at a time. All clients share their connections and cookies, and certificates are always verified.
///
/// Every report comes from the event loop: `HttpEvent::STATUS` and `progress`, then exactly one of `complete`,
/// `HttpEvent::IO_ERROR` and `HttpEvent::SECURITY_ERROR`. An error status ends in an I/O error, and so does an answer
/// that is cut short or whose length differs from the one its header announces. Any byte that arrives restarts the
/// idle time. Deleting the client closes the transfer.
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

    /// The whole answer of the last transfer; none unless that has completed. Empty for one that went to a file.
    const std::optional<QByteArray>& data() const { return _data; }
    /// How many bytes of the answer have arrived in the current or the last transfer.
    qint64 received() const { return _received; }
    /// When the transfer started, last moved a byte either way, or last had an answer from the server.
    Clock::Time lastActivity() const { return _lastActivity; }

private:
    void send(const HttpRequest& request, Progress progress);
    Status openSink(const QString& path);
    void readFile(const QString& location);
    void onReceived(bool counted);
    bool keep(const QByteArray& bytes);
    qint64 announcedLength() const;
    void onProgress(qint64 done, qint64 total, bool counted);
    bool reportStatus();
    void onFinished();
    void onReceivedWhole();
    void complete(QByteArray answer);
    void fail(const QString& reason);
    void failToStore(const QString& reason);
    void refuse(const QString& reason);

    QPointer<QNetworkReply> _reply;
    std::optional<QByteArray> _data;
    std::unique_ptr<QFile> _sink; ///< Where the answer goes when it goes to a file.
    qint64 _received = 0;
    Clock::Time _lastActivity{};
    std::chrono::milliseconds _idleTimeout{};
    Timer _idleTimer;
    int _status = 0;
    int _transfer = 0; ///< Changes whenever a transfer ends, so that what it left in the event queue can tell.
};

} // namespace ry
