/*
 * Starts TLS servers on the loopback interface with certificates issued by a test authority and
 * compares, as text, how a load through HttpClient ends. `load` turns the client's events into one
 * string, so success and refusal are checked in the same way. One test goes through a table of
 * certificate orders, the other reaches the refused server through a redirection. Both call
 * trust() on the authority before they load, so a refusal stems from the certificate itself and
 * not from an unknown issuer. A server that is refused must have recorded no request.
 */
#include "ryPlatform/http/HttpClient.h"

#include "support/Certificates.h"
#include "support/LoopbackServer.h"
#include "support/Testing.h"

namespace ry::test {
namespace {

/// How a load ends: "complete", or the refusal's text.
QString load(const QString& url, HttpRequest::Method method = HttpRequest::Method::Get)
{
    HttpClient client;
    QString outcome;
    client.addEventListener(Event::COMPLETE, &client, [&] { outcome = "complete"; });
    // Both kinds of error fill the same variable, so only the text tells them apart.
    for (const auto type : {HttpEvent::IO_ERROR, HttpEvent::SECURITY_ERROR})
        client.addEventListener(type, &client, [&](const HttpEvent& event) { outcome = event.text; });
    client.load({.url = url, .method = method, .body = "report"});
    // An empty outcome means that no event has come yet; once waitUntil gives up, the result is
    // "no outcome".
    return waitUntil([&] { return !outcome.isEmpty(); }) ? outcome : "no outcome";
}

QString onLocalhost(const QString& url)
{
    // QString::replace changes the string it is called on, hence the copy.
    return QString(url).replace("127.0.0.1", "localhost");
}

TEST(ServerCertificate, EveryConnectionHoldsTheServerToTheWebViewsRulesAndNamesWhatIsWrong)
{
    TestAuthority authority;
    authority.trust();
    const QString refused = "Security error: no trusted connection to the server could be made";
    const QString notForLocalhost = refused + ". The server's certificate is not made out to localhost.";
    using Case = TestAuthority::Case;
    const auto day = &TestAuthority::day;
    // An empty order gives the authority's default certificate, which the first two rows show to
    // be good for both hosts. The host is localhost unless a row names another.
    for (const Case& each : {
             Case{{}, "complete"},
             Case{{}, "complete", "127.0.0.1"},
             Case{{.altNames = {"IP:127.0.0.1"}}, "complete", "127.0.0.1"},
             // The name in the common name counts for nothing, even where no alternative name is given.
             Case{{.altNames = {}}, notForLocalhost},
             Case{{.altNames = {"IP:127.0.0.1"}}, notForLocalhost},
             Case{{.altNames = {"DNS:elsewhere.example"}}, notForLocalhost},
             Case{{.altNames = {"DNS:localhost"}, .commonName = "127.0.0.1"},
                  refused + ". The server's certificate is not made out to 127.0.0.1.",
                  "127.0.0.1"},
             // Qt's own check refuses these before the app's own does, at the system's level of security, which
             // also refuses a key of 1024 bits.
             Case{{.rsaBits = 1024},
                  refused + ". The server's certificate has a key of 1024 bits, too short to be safe."},
             Case{{.rsaBits = 768},
                  refused + ". The server's certificate has a key of 768 bits, too short to be safe."},
             Case{{.digest = "MD5"},
                  refused + ". The server's certificate is signed with MD5, which is no longer safe."},
             Case{{.digest = "SHA1"},
                  refused + ". The server's certificate is signed with SHA1, which is no longer safe."},
             Case{{.firstDay = -30, .lastDay = -2}, refused + ". The server's certificate expired on " + day(-2) + '.'},
             Case{{.firstDay = 2}, refused + ". The server's certificate is valid only from " + day(2) + '.'},
         }) {
        // The certificate is fixed when the server is constructed, so each row needs a server of
        // its own.
        LoopbackServer server(authority.issue(each.order));
        server.serve(LoopbackServer::otherPaths, "answer");
        const QString url = server.url("/").replace("127.0.0.1", each.host);
        EXPECT_EQ(load(url), each.outcome) << qPrintable(url);
        // A refused row is tried again as a POST with a body. The empty list of requests then
        // shows that neither the address nor the report went out before the certificate was
        // judged.
        if (each.outcome != "complete") {
            EXPECT_EQ(load(url, HttpRequest::Method::Post), each.outcome) << qPrintable(url);
            EXPECT_TRUE(server.requests().isEmpty()) << qPrintable(url);
        }
    }
}

TEST(ServerCertificate, AServerThatARedirectionLeadsToIsHeldToTheSameRules)
{
    TestAuthority authority;
    authority.trust();
    LoopbackServer elsewhere(authority.issue({.altNames = {"DNS:elsewhere.example"}}));
    LoopbackServer trusted(authority.issue({}));
    LoopbackServer plain;
    trusted.serve("/away", {.status = 302, .location = onLocalhost(elsewhere.url("/"))});
    plain.serve("/away", {.status = 302, .location = onLocalhost(elsewhere.url("/"))});
    // The redirection starts once from a server with a good certificate and once from one
    // constructed without any; the target is judged alike.
    for (const QString& url : {onLocalhost(trusted.url("/away")), onLocalhost(plain.url("/away"))})
        EXPECT_EQ(load(url), "Security error: no trusted connection to the server could be made. The server's "
                             "certificate is not made out to localhost.")
            << qPrintable(url);
    EXPECT_TRUE(elsewhere.requests().isEmpty());
}

} // namespace
} // namespace ry::test
