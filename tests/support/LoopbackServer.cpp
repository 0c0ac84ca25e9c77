/*
 * Runs an HTTP or HTTPS server on the loopback address in a thread of its own, records the GET and
 * POST requests it gets and answers them from handlers registered by path. A reply can carry a
 * fault that stalls, cuts or splits its body. Tests call in from their threads while answers run
 * on the server's, so one mutex guards the handlers, the requests and the count of releases.
 * Stalled answers wait for that count to rise, and stop() lets them all go before it joins the
 * thread.
 */
#include "support/LoopbackServer.h"

#include "ryPlatform/Owned.h"
#include "support/Certificates.h"

#include <httplib.h>

namespace ry::test {
namespace {

constexpr char address[] = "127.0.0.1";

QString text(const std::string& bytes)
{
    return QString::fromStdString(bytes);
}

// Copies the request into Qt types, so that it can be kept after the library's own object is gone.
// A name that is repeated is assigned again and ends up with one value.
LoopbackServer::Request describe(const httplib::Request& in)
{
    LoopbackServer::Request request{.method = text(in.method), .target = text(in.target), .path = text(in.path)};
    for (const auto& [name, value] : in.params)
        request.query[text(name)] = text(value);
    for (const auto& [name, value] : in.headers)
        request.headers[text(name)] = text(value);
    for (const auto& [name, field] : in.files)
        request.form[text(name)] = {QByteArray::fromStdString(field.content), text(field.filename),
                                    text(field.content_type)};
    return request;
}

/// Each of the chain's certificates, the server's first.
std::vector<Owned<X509, X509_free>> certificatesIn(const QByteArray& pem)
{
    const Owned<BIO, BIO_free> in(BIO_new_mem_buf(pem.constData(), int(pem.size())));
    std::vector<Owned<X509, X509_free>> certificates;
    // Reading ends at the first null, which comes at the end of the text or at a block that cannot
    // be read.
    while (X509* certificate = PEM_read_bio_X509(in.get(), nullptr, nullptr, nullptr))
        certificates.emplace_back(certificate);
    return certificates;
}

bool present(SSL_CTX& context, const ServerIdentity& identity)
{
    // The certificates under test may be weaker than OpenSSL's defaults allow.
    SSL_CTX_set_security_level(&context, 0);
    auto chain = certificatesIn(identity.chain);
    const Owned<BIO, BIO_free> key(BIO_new_mem_buf(identity.key.constData(), int(identity.key.size())));
    const Owned<EVP_PKEY, EVP_PKEY_free> privateKey(PEM_read_bio_PrivateKey(key.get(), nullptr, nullptr, nullptr));
    if (chain.empty() || !privateKey || !SSL_CTX_use_certificate(&context, chain.front().get())
        || !SSL_CTX_use_PrivateKey(&context, privateKey.get()))
        return false;
    // The context takes over an extra chain certificate, hence release(), whereas the calls above
    // take references of their own. The range may start at the second certificate because an empty
    // chain has already been refused.
    for (auto& intermediate : std::ranges::subrange(chain.begin() + 1, chain.end()))
        if (!SSL_CTX_add_extra_chain_cert(&context, intermediate.release()))
            return false;
    return true;
}

// An identity takes precedence over `tls`. Without one, Trusted also names the server's own
// certificate in QELVO_CA_FILE, which Untrusted leaves alone.
std::unique_ptr<httplib::Server> makeServer(LoopbackServer::Tls tls, const std::optional<ServerIdentity>& identity)
{
    if (identity)
        return std::make_unique<httplib::SSLServer>([&](SSL_CTX& context) { return present(context, *identity); });
    using enum LoopbackServer::Tls;
    if (tls == Off)
        return std::make_unique<httplib::Server>();
    const std::string stem = QELVO_KEY_FOLDER + std::string(tls == Trusted ? "/trusted-server" : "/untrusted-server");
    if (tls == Trusted)
        qputenv("QELVO_CA_FILE", QByteArray::fromStdString(stem + ".pem"));
    return std::make_unique<httplib::SSLServer>((stem + ".pem").c_str(), (stem + ".key").c_str());
}

/// The library's default would let the servers of two test programs share a port.
void reuseAddressOnly(socket_t socket)
{
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

} // namespace

class LoopbackServer::Implementation {
public:
    void start()
    {
        _server = makeServer(tls, identity);
        _server->set_socket_options(reuseAddressOnly).set_tcp_nodelay(true);
        // A connection that is kept alive would hold up `stop`.
        _server->set_keep_alive_max_count(1).set_keep_alive_timeout(2);
        const auto handler = [this](const httplib::Request& in, httplib::Response& out) { answer(in, out); };
        _server->Get(".*", handler).Post(".*", handler);

        // The first start takes any free port and keeps its number, so a later start binds the
        // same one and addresses given out earlier still hold.
        if (port == 0)
            port = _server->bind_to_any_port(address);
        else if (!_server->bind_to_port(address, port))
            port = -1;
        if (port < 0)
            throw std::runtime_error("The loopback server cannot open its port.");

        _stopping = false;
        _thread = std::thread([this] { _server->listen_after_bind(); });
        // Returns only once the server is running, so that a stop() that follows at once finds a
        // loop to end.
        while (!_server->is_running())
            std::this_thread::yield();
    }

    void stop()
    {
        // Nothing runs before the first start or after an earlier stop, so stopping is then a
        // no-op.
        if (!_thread.joinable())
            return;
        // The flag must be up before release() wakes the waiting answers, or they could go back to
        // waiting and join() would hang. As release() takes the mutex, an answer about to sleep
        // cannot miss the wake-up.
        _stopping = true;
        release();
        _server->stop();
        _thread.join();
    }

    void release()
    {
        const std::scoped_lock lock(mutex);
        ++_releases;
        _released.notify_all();
    }

    Tls tls = Tls::Off;
    std::optional<ServerIdentity> identity;
    int port = 0;
    // Guards `handlers`, `requests` and `_releases`.
    std::mutex mutex;
    QMap<QString, Handler> handlers;
    QList<Request> requests;

private:
    void answer(const httplib::Request& in, httplib::Response& out)
    {
        const Request request = describe(in);
        std::unique_lock lock(mutex);
        requests.append(request);
        // An exact path wins over the handler for other paths. If neither exists, the handler is
        // empty and the answer is 404, though the request has been recorded.
        const Handler handler = handlers.value(request.path, handlers.value(otherPaths));
        // The count is taken under the same lock that records the request, so a release() made
        // once a test sees the request counts for it, even if the stall has not begun. The lock is
        // dropped before the handler runs, which may therefore call serve() or requests() itself.
        const int releases = _releases;
        lock.unlock();

        const Reply reply = handler ? handler(request) : Reply{.status = 404};
        if (reply.fault == Fault::Stall)
            stall(releases);
        out.status = reply.status;
        if (!reply.location.isEmpty())
            out.set_header("Location", reply.location.toStdString());

        switch (reply.fault) {
        case Fault::None:
        case Fault::Stall:
            out.set_content(reply.body.toStdString(), reply.contentType);
            return;
        case Fault::CutWithoutLength:
        case Fault::WithoutLength:
            out.set_header("Connection", "close");
            // No length is announced, so the closed connection alone marks the end of the body.
            // The cut variant sends half, rounded up: 3 bytes of 5. The reply is captured by value
            // because the provider runs after answer() has returned.
            out.set_content_provider(reply.contentType, [reply](size_t, httplib::DataSink& sink) {
                const bool cut = reply.fault == Fault::CutWithoutLength;
                sink.write(reply.body.data(), cut ? (reply.body.size() + 1) / 2 : reply.body.size());
                sink.done();
                return true;
            });
            return;
        case Fault::Chunked:
        case Fault::CutChunked:
            out.set_chunked_content_provider(reply.contentType, [reply](size_t offset, httplib::DataSink& sink) {
                const size_t half = (reply.body.size() + 1) / 2;
                if (offset == 0)
                    return sink.write(reply.body.data(), half);
                // The first call sent half. Returning false here ends the connection without the
                // closing chunk that done() would write, which is how a client can tell the cut.
                if (reply.fault == Fault::CutChunked)
                    return false;
                if (size_t(reply.body.size()) > half)
                    sink.write(reply.body.data() + half, reply.body.size() - half);
                sink.done();
                return true;
            });
            return;
        case Fault::Drip:
            return drip(reply, releases, out);
        case Fault::StallHalfway:
        case Fault::CutHalfway:
            break;
        }
        // The full length is announced, but the first call sends only half. For 5 bytes that is 3,
        // and the second call, at offset 3, either breaks off or waits for a release and sends the
        // other 2.
        out.set_content_provider(reply.body.size(), reply.contentType,
                                 [this, reply, releases](size_t offset, size_t rest, httplib::DataSink& sink) {
                                     if (offset == 0)
                                         return sink.write(reply.body.data(), (rest + 1) / 2);
                                     if (reply.fault == Fault::CutHalfway)
                                         return false;
                                     stall(releases);
                                     return sink.write(reply.body.data() + offset, rest);
                                 });
    }

    // Sends the first part at once and each further part after one more release. If dripParts were
    // 4, a body of 10 bytes would go in parts of 3, 3, 3 and 1, at offsets 0, 3, 6 and 9, which
    // need 0, 1, 2 and 3 releases since the request came.
    void drip(const Reply& reply, int releases, httplib::Response& out)
    {
        const size_t part = (reply.body.size() + dripParts - 1) / dripParts;
        out.set_content_provider(reply.body.size(), reply.contentType,
                                 [this, reply, releases, part](size_t offset, size_t rest, httplib::DataSink& sink) {
                                     awaitReleases(releases + int(offset / part));
                                     return sink.write(reply.body.data() + offset, std::min(part, rest));
                                 });
    }

    void stall(int releasesSoFar) { awaitReleases(releasesSoFar + 1); }

    void awaitReleases(int count)
    {
        std::unique_lock lock(mutex);
        // One release wakes every waiting answer, and each checks its own count. Stopping ends the
        // wait whatever the count.
        _released.wait(lock, [&] { return _stopping || _releases >= count; });
    }

    std::unique_ptr<httplib::Server> _server;
    std::thread _thread;
    std::condition_variable _released;
    int _releases = 0;
    std::atomic<bool> _stopping = false;
};

LoopbackServer::LoopbackServer(Tls tls)
    : _implementation(std::make_unique<Implementation>())
{
    _implementation->tls = tls;
    start();
}

LoopbackServer::LoopbackServer(const ServerIdentity& identity)
    : _implementation(std::make_unique<Implementation>())
{
    // Makes url() say https. The server itself is built from the identity.
    _implementation->tls = Tls::Untrusted;
    _implementation->identity = identity;
    start();
}

LoopbackServer::~LoopbackServer()
{
    // The thread uses the implementation, so it has to be joined before that is destroyed.
    stop();
}

QString LoopbackServer::domain() const
{
    return QStringLiteral("%1:%2").arg(address).arg(_implementation->port);
}

QString LoopbackServer::url(const QString& path) const
{
    return (_implementation->tls == Tls::Off ? "http://" : "https://") + domain() + path;
}

void LoopbackServer::serve(const QString& path, const QByteArray& body)
{
    serve(path, Reply{.body = body});
}

void LoopbackServer::serve(const QString& path, const Reply& reply)
{
    serve(path, Handler([reply](const Request&) { return reply; }));
}

void LoopbackServer::serve(const QString& path, Handler handler)
{
    const std::scoped_lock lock(_implementation->mutex);
    // Replaces an earlier handler for the path, also while the server runs. An answer already
    // under way keeps the copy it took.
    _implementation->handlers[path] = std::move(handler);
}

void LoopbackServer::release()
{
    _implementation->release();
}

void LoopbackServer::stop()
{
    _implementation->stop();
}

void LoopbackServer::start()
{
    // A running server is stopped first, so this also restarts it. Handlers, recorded requests and
    // the port are kept.
    stop();
    _implementation->start();
}

QList<LoopbackServer::Request> LoopbackServer::requests() const
{
    const std::scoped_lock lock(_implementation->mutex);
    return _implementation->requests;
}

QStringList LoopbackServer::takeTargets()
{
    const std::scoped_lock lock(_implementation->mutex);
    QStringList targets;
    // Taking and emptying the list under one lock means that a request arriving meanwhile is
    // neither lost nor returned twice.
    for (const Request& request : std::exchange(_implementation->requests, {}))
        targets << request.target;
    return targets;
}

} // namespace ry::test
