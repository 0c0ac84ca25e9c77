#include "Endpoints.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace inspection {
namespace {

constexpr int notFound = 404;

/// The file that the request's pattern has matched, or none when it is missing or lies outside the site.
QFileInfo requestedFile(const QString& site, const httplib::Request& request)
{
    const QFileInfo file(site + u'/' + QString::fromStdString(request.matches[1]));
    const QString root = QFileInfo(site).canonicalFilePath();
    return !root.isEmpty() && file.isFile() && file.canonicalFilePath().startsWith(root + u'/') ? file : QFileInfo();
}

void resolve(const QString& site, const httplib::Request& request, httplib::Response& response)
{
    const QString onlinePath = QString::fromStdString(request.matches[1]);
    const QFileInfo file = requestedFile(site, request);
    if (!file.exists())
        return answerFailure(response, "There is no resource " + onlinePath, notFound);
    const QString filePath = "/files/" + QString::fromLatin1(QUrl::toPercentEncoding(onlinePath, "/"));
    answer(response, {{"filePath", filePath}, {"fileSize", file.size()}});
}

void download(const QString& site, const httplib::Request& request, httplib::Response& response)
{
    const QFileInfo info = requestedFile(site, request);
    if (QFile file(info.filePath()); info.exists() && file.open(QIODevice::ReadOnly))
        response.set_content(file.readAll().toStdString(), "application/octet-stream");
    else
        response.status = notFound;
}

} // namespace

void addResourceEndpoints(httplib::Server& server, const QString& site)
{
    server.Get("/", [](const httplib::Request&, httplib::Response& response) { answer(response, {}); });
    server.Get("/RyResourcesResolutionAPI&targetPath=(.+)", std::bind_front(resolve, site));
    server.Get("/files/(.+)", std::bind_front(download, site));
}

} // namespace inspection
