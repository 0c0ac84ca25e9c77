/*
 * Answers the shell's first request, tells it where a resource lies and how large it is, and
 * streams the file. A client first asks `resolve`, whose `filePath` leads to the endpoint that
 * `download` serves. Both find the file through `requestedFile`, so the same limits apply to each.
 */
#include "Endpoints.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace inspection {
namespace {

constexpr int notFound = 404;
constexpr size_t chunkSize = 64 * 1024;

/// The file that the request's pattern has matched, or none when it is missing or lies outside the site.
QFileInfo requestedFile(const QString& site, const httplib::Request& request)
{
    const QFileInfo file(site + u'/' + QString::fromStdString(request.matches[1]));
    const QString root = QFileInfo(site).canonicalFilePath();
    // Canonical paths have `..` and symbolic links resolved. The added slash keeps a sibling such
    // as `/srv/site2` from passing for `/srv/site`, and a missing site, whose root is empty, would
    // otherwise let every absolute path match.
    return !root.isEmpty() && file.isFile() && file.canonicalFilePath().startsWith(root + u'/') ? file : QFileInfo();
}

void resolve(const QString& site, const httplib::Request& request, httplib::Response& response)
{
    const QString onlinePath = QString::fromStdString(request.matches[1]);
    const QFileInfo file = requestedFile(site, request);
    if (!file.exists())
        return answerFailure(response, "There is no resource " + onlinePath, notFound);
    // Slashes stay as they are: `img/a b.png` becomes `/files/img/a%20b.png`.
    const QString filePath = "/files/" + QString::fromLatin1(QUrl::toPercentEncoding(onlinePath, "/"));
    answer(response, {{"filePath", filePath}, {"fileSize", file.size()}});
}

void download(const QString& site, const httplib::Request& request, httplib::Response& response)
{
    const QFileInfo info = requestedFile(site, request);
    const auto file = std::make_shared<QFile>(info.filePath());
    if (!info.exists() || !file->open(QIODevice::ReadOnly)) {
        response.status = notFound;
        return;
    }
    if (file->size() == 0)
        return;
    // The provider runs after this function has returned, so it shares ownership of the open file.
    response.set_content_provider(
        file->size(), "application/octet-stream", [file](size_t offset, size_t rest, httplib::DataSink& sink) {
            std::array<char, chunkSize> chunk;
            // Each call sends at most one chunk: 150000 bytes go out as 65536, 65536 and 18928. A
            // failed seek or read gives no bytes, and the false result ends the transfer.
            const qint64 size = file->seek(offset) ? file->read(chunk.data(), std::min(rest, chunkSize)) : 0;
            return size > 0 && sink.write(chunk.data(), size);
        });
}

} // namespace

void addResourceEndpoints(httplib::Server& server, const QString& site)
{
    server.Get("/", [](const httplib::Request&, httplib::Response& response) { answer(response, {}); });
    // `bind_front` keeps its own copy of `site` for the handler.
    server.Get("/RyResourcesResolutionAPI&targetPath=(.+)", std::bind_front(resolve, site));
    server.Get("/files/(.+)", std::bind_front(download, site));
}

} // namespace inspection
