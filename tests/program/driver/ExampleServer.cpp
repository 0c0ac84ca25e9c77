/*
 * Runs the server as a child process over a temporary copy of the example site. The first line
 * that the server prints is its domain, and the later ones are its log of answered requests. Tests
 * change the site through its files, with no word to the server.
 */
#include "ExampleServer.h"

#include "Program.h"
#include "ryPlatform/files/Files.h"

#include <filesystem>

namespace ry::test {

ExampleServer::ExampleServer()
{
    std::filesystem::copy(EXAMPLE_SITE, sitePath({}).toStdString(), std::filesystem::copy_options::recursive);
    // Set in this process, whose environment the programs started later inherit.
    qputenv("QELVO_CA_FILE", SERVER_CERTIFICATE);
    start();
}

ExampleServer::~ExampleServer()
{
    stop();
}

void ExampleServer::stop()
{
    _process.kill();
    _process.waitForFinished();
}

void ExampleServer::start(const QStringList& options)
{
    // Port 0 lets the system choose a free one at the first start. Later starts take the port
    // after the domain's last colon, so that the domain stays valid.
    const QString port = _domain.isEmpty() ? "0" : _domain.section(u':', -1);
    _process.start(SERVER_PROGRAM,
                   QStringList{"--port", port, "--site", sitePath({}), "--inbox", _folder.filePath("inbox")} + options);
    if (!_process.waitForReadyRead())
        throw std::runtime_error("The server does not start: " + _process.readAllStandardError().toStdString());
    _domain = QString::fromLatin1(_process.readLine().trimmed());
}

QString ExampleServer::sitePath(const QString& onlinePath) const
{
    return _folder.filePath("site/" + onlinePath);
}

void ExampleServer::publish(const QString& onlinePath, const QByteArray& content)
{
    if (const Status written = files::replace(sitePath(onlinePath), content); !written)
        throw std::runtime_error(written.error().toStdString());
}

XML ExampleServer::structure() const
{
    return *XML::parse(*files::read(sitePath("appStructure.xml")));
}

void ExampleServer::publish(const XML& structure)
{
    publish("appStructure.xml", structure.toUtf8());
}

QStringList ExampleServer::requests()
{
    // A line holds the status, the method and the path.
    _process.waitForReadyRead(0);
    // Takes over complete lines only. From "200 GET /files/a b" it keeps "/files/a b", as
    // everything after the second space belongs to the path.
    while (_process.canReadLine())
        _requests << QString::fromUtf8(_process.readLine().trimmed()).section(u' ', 2);
    return _requests;
}

void ExampleServer::forgetRequests()
{
    // Collects what is still in the pipe first, or those lines would turn up as new requests
    // later.
    requests();
    _requests.clear();
}

bool ExampleServer::waitForRequest()
{
    // Reads nothing itself: the new line stays in the pipe for `requests`.
    return _process.waitForReadyRead(Program::patienceInMilliseconds);
}

QDir ExampleServer::report(int receipt) const
{
    return {_folder.filePath("inbox/" + QString::number(receipt))};
}

} // namespace ry::test
