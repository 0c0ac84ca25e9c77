/*
 * Times the download of fifty files of a megabyte each through ResourceDownloader against a single
 * curl process that fetches the same files. Both sides ask one HTTPS server process, which the
 * first side to run starts and which stays up for the other. A round is one complete download, and
 * ours may take up to twice as long as curl.
 */
#include "Comparison.h"
#include "ryCore/dataManager/DataController.h"
#include "ryModules/ResourceManager/ResourceDownloader.h"
#include "ryPlatform/events/ErrorEvent.h"
#include "ryPlatform/files/Files.h"
#include "ryPlatform/files/Storage.h"
#include "support/RecordingUIController.h"
#include "support/Testing.h"

#include <QEventLoop>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace ry::bench {
namespace {

constexpr int resourceCount = 50;
constexpr qsizetype resourceSize = 1'000'000;

/// The example's server, over a site of incompressible resources.
class Site {
public:
    Site()
    {
        // 1'000'000 / 4 gives 250'000 numbers, which fill resourceSize exactly. The size has to
        // stay a multiple of four, or the QByteArray below would read past the end of the list.
        QList<quint32> noise(resourceSize / sizeof(quint32));
        QRandomGenerator::global()->fillRange(noise.data(), noise.size());
        const QByteArray content(reinterpret_cast<const char*>(noise.data()), resourceSize);
        for (int i = 0; i < resourceCount; ++i) {
            names << QStringLiteral("r%1").arg(i);
            if (const Status written = files::replace(_folder.filePath("data/" + names.last()), content); !written)
                throw std::runtime_error(written.error().toStdString());
        }

        // Set before either side downloads, as both build the site first. The server started next
        // inherits it too.
        qputenv("QELVO_CA_FILE", SERVER_CERTIFICATE);
        _server.start(SERVER_PROGRAM, {"--site", _folder.path()});
        // Blocks until the server prints. Its first line, without the line break, is the domain
        // that both sides use.
        _server.waitForReadyRead();
        domain = QString::fromLatin1(_server.readLine().trimmed());
    }

    ~Site()
    {
        // The process has to be gone before _folder removes the files that it serves.
        _server.kill();
        _server.waitForFinished();
    }

    QString domain;
    QStringList names;

private:
    QTemporaryDir _folder;
    QProcess _server;
};

/// Both sides download from the one site, which is made once for all rounds.
const Site& sharedSite()
{
    // Built on the first call. Both sides call this ahead of their timed loop, so neither is
    // charged for writing files or starting the server.
    static const Site shared;
    return shared;
}

void resourceDownloader(benchmark::State& state)
{
    const Site& site = sharedSite();
    const XML category("data");
    for (const QString& name : site.names)
        category.append(XML(name));
    const AppStructure structure(XML("app", {XML("resources", {XML("connection"), XML("content", {category})})}));
    structure.setServer("https://", site.domain);

    DataController data;
    test::RecordingUIController ui;
    const test::TraceLog quiet;
    for ([[maybe_unused]] auto iteration : state) {
        QEventLoop loop;
        ResourceDownloader downloader({}, structure, &data, &ui);
        // The exit code carries the outcome out of the event loop: 0 for a complete download, 1
        // for an error.
        downloader.addEventListener(Event::COMPLETE, &ui, [&] { loop.exit(0); });
        downloader.addEventListener(ErrorEvent::ERROR, &ui, [&] { loop.exit(1); });
        downloader.start();
        if (loop.exec() != 0)
            state.SkipWithError("The download failed.");
    }
}

void curl(benchmark::State& state)
{
    const Site& site = sharedSite();
    const QString server = "https://" + site.domain;
    // With --fail an HTTP error counts as a failed transfer, and --fail-early ends curl at the
    // first one. Otherwise the exit code would tell of the last transfer alone.
    QStringList arguments{"--silent", "--fail", "--fail-early", "--create-dirs", "--cacert", SERVER_CERTIFICATE};
    // One resolution request for each file, with its answer thrown away, so curl makes 50 + 50 =
    // 100 requests.
    for (const QString& name : site.names)
        arguments << server + "/RyResourcesResolutionAPI&targetPath=data/" + name << "-o" << QProcess::nullDevice();
    for (const QString& name : site.names)
        arguments << server + "/files/data/" + name << "-o" << storage::path("curl/" + name);

    for ([[maybe_unused]] auto iteration : state) {
        if (QProcess::execute("curl", arguments) != 0)
            state.SkipWithError("curl failed.");
    }
}

const Comparison download{
    {.name = "download", .ours = resourceDownloader, .reference = curl, .limit = 2.0, .iterations = 1}};

} // namespace
} // namespace ry::bench
