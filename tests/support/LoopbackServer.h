#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace ry::test {

struct ServerIdentity;

/// A real HTTP server on a free loopback port, run by threads of its own. Paths it does not serve get a 404.
///
///     LoopbackServer server;
///     server.serve("/parts", R"({"data": [], "totalCount": 0})");
///     server.serve("/photo", {.body = jpeg, .fault = LoopbackServer::Fault::CutHalfway});
///     ServerRequest request(server.url("/parts"), &dataController);
class LoopbackServer {
public:
    /// With `Trusted`, `QELVO_CA_FILE` is set to the server's certificate.
    enum class Tls { Off, Trusted, Untrusted };

    enum class Fault {
        None,
        Stall, ///< Sends nothing until `release`.
        StallHalfway, ///< Sends half of the body, and the rest on `release`.
        CutHalfway, ///< Announces the whole body, sends half and hangs up.
        CutWithoutLength, ///< Sends half of the body without announcing its length, and hangs up as if that were all.
        WithoutLength, ///< Sends the whole body without announcing its length, and hangs up.
        Chunked, ///< Sends the body in chunks, and the last, empty chunk that ends it.
        CutChunked, ///< Sends half of the body in chunks, and hangs up without the last chunk.
        Drip, ///< Sends the body in `dripParts` parts, each after a `release` but the first.
    };
    static constexpr int dripParts = 8;

    struct Reply {
        QByteArray body;
        int status = 200;
        Fault fault = Fault::None;
        QString location; ///< Where a redirection leads.
        std::string contentType = "application/octet-stream";
    };

    struct FormField {
        QByteArray content;
        QString filename;
        QString contentType;
        bool operator==(const FormField&) const = default;
    };

    struct Request {
        QString method;
        QString target; ///< Path and query as they were sent.
        QString path; ///< Decoded, without the query.
        QMap<QString, QString> query;
        QMap<QString, QString> headers;
        QMap<QString, FormField> form; ///< The fields of a multipart body.
    };

    /// Runs on one of the server's threads.
    using Handler = std::function<Reply(const Request&)>;

    explicit LoopbackServer(Tls tls = Tls::Off);
    /// Speaks TLS with that chain, however weak, and sets no root.
    explicit LoopbackServer(const ServerIdentity& identity);
    ~LoopbackServer();

    /// Address and port, such as "127.0.0.1:40123".
    QString domain() const;
    QString url(const QString& path = {}) const;

    /// Each of these replaces what the path was answered with before.
    void serve(const QString& path, const QByteArray& body);
    void serve(const QString& path, const Reply& reply);
    void serve(const QString& path, Handler handler);
    /// The path under which `serve` takes what no other path does.
    static constexpr QLatin1String otherPaths{"*"};

    /// Lets the answers go on that are stalled now.
    void release();

    /// Refuses connections until `start` opens the same port again.
    void stop();
    void start();

    /// What has arrived so far, in order.
    QList<Request> requests() const;
    /// The targets of the requests, which are then forgotten.
    QStringList takeTargets();

private:
    class Implementation;
    std::unique_ptr<Implementation> _implementation;
};

} // namespace ry::test
