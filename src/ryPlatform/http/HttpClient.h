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
/// that is cut short, whose length differs from the one its header announces, or that exceeds the request's bound.
/// Any byte that arrives restarts the idle time. Deleting the client closes the transfer.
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
    /// The first bytes of an answer that is arriving into memory; empty when it goes to a file or has ended.
    QByteArray peek(qint64 count) const;
    /// How many bytes of the answer have arrived in the current or the last transfer.
    qint64 received() const { return _received; }
    /// Whether the last answer that completed had the length that its header announced. Any other ended where the
    /// connection did, which may be anywhere in it: Qt also takes a chunked answer that breaks off between two chunks
    /// for a whole one.
    bool isLengthConfirmed() const { return _lengthConfirmed; }
    /// When the transfer started, last moved a byte either way, or last had an answer from the server.
    Clock::Time lastActivity() const { return _lastActivity; }

private:
    void send(const HttpRequest& request, Progress progress);
    Status openSink(const QString& path);
    void readFile(const QString& location);
    void onReceived(bool counted);
    bool keep(const QByteArray& bytes);
    bool exceedsMaxSize(qint64 size);
    qint64 announcedLength() const;
    void onProgress(qint64 done, qint64 total, bool counted);
    bool reportStatus();
    void onFinished();
    void onReceivedWhole();
    void complete(QByteArray answer);
    void fail(const QString& reason, int code = HttpEvent::streamError);
    void failToStore(const QString& reason, const QString& remedy);
    void refuse(const QString& reason, int code = HttpEvent::securityError);

    QPointer<QNetworkReply> _reply;
    std::optional<QByteArray> _data;
    std::unique_ptr<QFile> _sink; ///< Where the answer goes when it goes to a file.
    qint64 _received = 0;
    qint64 _maxSize = -1;
    bool _lengthConfirmed = false;
    Clock::Time _lastActivity{};
    std::chrono::milliseconds _idleTimeout{};
    Timer _idleTimer;
    int _status = 0;
    int _transfer = 0; ///< Changes whenever a transfer ends, so that what it left in the event queue can tell.
};

} // namespace ry
