#pragma once

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace ry::test {

/// What a TLS server presents: its certificate followed by the intermediate's, and its private key, all as PEM.
struct ServerIdentity {
    QByteArray chain;
    QByteArray key;
};

/// A root and an intermediate below it, made afresh for each test, that issue server certificates to order.
///
///     TestAuthority authority;
///     authority.trust();
///     LoopbackServer server(authority.issue({.digest = "SHA1"}));
class TestAuthority {
public:
    struct Order {
        /// As in OpenSSL's configuration, such as "DNS:localhost". None leaves the extension out.
        QStringList altNames{"DNS:localhost", "IP:127.0.0.1"};
        QString commonName = QStringLiteral("localhost");
        int rsaBits = 2048;
        QString digest = QStringLiteral("SHA256");
        /// The days of validity, counted from today.
        int firstDay = -1;
        int lastDay = 30;
    };

    TestAuthority();
    ~TestAuthority();

    /// A certificate to order, and how a connection to `host` with it ends: "complete", or the refusal's text.
    struct Case {
        Order order;
        QString outcome;
        QString host = QStringLiteral("localhost");
    };

    /// The day that a `firstDay` or a `lastDay` falls on, as a refusal names it.
    static QString day(int offset);

    /// Names the root in QELVO_CA_FILE, for as long as the authority lasts.
    void trust();
    ServerIdentity issue(const Order& order);

private:
    struct Keys;
    std::unique_ptr<Keys> _keys;
    QTemporaryDir _folder;
};

} // namespace ry::test
