// The server of the inspection example. It listens on the loopback address only, prints its domain as the first line of
// its output, and then a line for each request.

#include "Endpoints.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace {

constexpr char address[] = "127.0.0.1";

void tune(httplib::Server& server)
{
    // A start-up makes many small requests, one after the other.
    constexpr size_t requestsPerConnection = 1000;
    server.set_tcp_nodelay(true).set_keep_alive_max_count(requestsPerConnection);

    // The library's default would let a second server share the port unnoticed.
    server.set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
}

void print(const std::string& line)
{
    std::puts(line.c_str());
    std::fflush(stdout);
}

int fail(const QString& message)
{
    std::fprintf(stderr, "%s\n", qUtf8Printable(message));
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    QCommandLineParser options;
    options.addHelpOption();
    options.addOptions({
        {"port", "The port to listen on; 0 takes a free one.", "number", "0"},
        {"site", "The folder that holds each resource under its online path.", "folder", DEFAULT_SITE},
        {"inbox", "The folder that keeps the reports that come in.", "folder", DEFAULT_INBOX},
        {"certificate", "Where the certificate (.pem) and its key (.key) are.", "stem", DEFAULT_CERTIFICATE},
    });
    options.process(application);

    const std::string stem = options.value("certificate").toStdString();
    httplib::SSLServer server((stem + ".pem").c_str(), (stem + ".key").c_str());
    if (!server.is_valid())
        return fail("Cannot read the certificate " + options.value("certificate"));

    tune(server);
    server.set_logger([](const httplib::Request& request, const httplib::Response& response) {
        print(std::to_string(response.status) + ' ' + request.method + ' ' + request.path);
    });
    inspection::addResourceEndpoints(server, options.value("site"));
    inspection::addVehicleEndpoints(server);
    inspection::addReportEndpoints(server, options.value("inbox"));

    bool isPort = false;
    int port = options.value("port").toUShort(&isPort);
    if (port == 0)
        port = server.bind_to_any_port(address);
    else if (!server.bind_to_port(address, port))
        port = -1;
    if (!isPort || port < 0)
        return fail("Cannot listen on port " + options.value("port"));

    print(address + (':' + std::to_string(port)));
    return server.listen_after_bind() ? EXIT_SUCCESS : EXIT_FAILURE;
}
