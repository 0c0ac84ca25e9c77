#include "ryCommonLibrary/tools/server/FileUpload.h"

#include "ryCommonLibrary/tools/server/RyURLLoader.h"
#include "ryPlatform/events/CallLater.h"
#include "ryPlatform/events/ProgressEvent.h"
#include "ryPlatform/files/Files.h"
#include "ryPlatform/files/Storage.h"

#include <QFileInfo>

namespace ry {
namespace {

Status addFile(HttpPostData& body, const QString& fieldName, const QString& location)
{
    const Result<QString> path = storage::resolve(location);
    if (!path)
        return path.failure();
    const Result<QByteArray> content = files::read(*path);
    if (!content)
        return content.failure();

    // The body writes one byte for each character, so this sends the name as UTF-8.
    body.addFile(fieldName, *content, QString::fromLatin1(QFileInfo(*path).fileName().toUtf8()));
    return {};
}

} // namespace

FileUpload::FileUpload()
{
    _client.addEventListener(ProgressEvent::PROGRESS, this, [this](ProgressEvent event) { dispatchEvent(event); });
    _client.addEventListener(Event::COMPLETE, this, &FileUpload::onAnswered);
    _client.addEventListener(HttpEvent::STATUS, this, &FileUpload::onStatus);
    // The failure's number is the transport's, which means nothing to the caller of an upload.
    _client.addEventListener(HttpEvent::IO_ERROR, this,
                             [this](const HttpEvent& event) { fail(ErrorEvent(event.text)); });
    _client.addEventListener(HttpEvent::SECURITY_ERROR, this,
                             [this](const HttpEvent& event) { fail(ErrorEvent(event.text, event.code)); });
}

void FileUpload::start(HttpRequest request, const std::optional<HttpPostData>& fields, const QString& fieldName,
                       const QString& file)
{
    HttpPostData body = fields.value_or(HttpPostData()).continued();
    if (const Status added = addFile(body, fieldName, file); !added) {
        callLater(this, [this, added] { fail(ErrorEvent(added.error())); });
        return;
    }
    body.close();
    body.bind(request);
    _client.load(request, HttpClient::Progress::Sent);
}

void FileUpload::onAnswered()
{
    _answer = ServerAnswer(*_client.data());
    if (_answer.isFailureAnswer())
        return fail(*_answer.failure());
    dispatchEvent(Event::COMPLETE);
}

void FileUpload::onStatus(const HttpEvent& event)
{
    if (event.isErrorStatus())
        fail(RyURLLoader::statusError(event.code));
}

void FileUpload::fail(ErrorEvent error)
{
    _client.close();
    dispatchEvent(error);
}

} // namespace ry
