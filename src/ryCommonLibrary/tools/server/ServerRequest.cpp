#include "ryCommonLibrary/tools/server/ServerRequest.h"

#include "ryCommonLibrary/interfaces/IDataController.h"
#include "ryCommonLibrary/interfaces/IUIController.h"
#include "ryCommonLibrary/tools/DynamicWatcher.h"
#include "ryCommonLibrary/tools/server/HtmlEncoder.h"
#include "ryCommonLibrary/tools/server/RequestLog.h"
#include "ryCommonLibrary/tools/server/RyURLLoader.h"
#include "ryPlatform/events/CallLater.h"
#include "ryPlatform/events/ProgressEvent.h"
#include "ryPlatform/files/Files.h"
#include "ryPlatform/files/Storage.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

namespace ry {
namespace {

constexpr QLatin1String defaultUploadField("file");

QString urlTemplate(QString url)
{
    return url == u"undefined" ? QString() : url.replace("&amp;", "&");
}

/// Spares the authority, whose colons and brackets belong to its port and address.
QString escaped(const QString& url)
{
    static const QRegularExpression schemeAndAuthority(QStringLiteral("^([^:/?#]+:)//[^/?#]*"));
    const QRegularExpressionMatch head = schemeAndAuthority.match(url);
    const QString scheme = head.captured(1);
    return head.captured() + HtmlEncoder::encode2(scheme + url.sliced(head.capturedLength())).sliced(scheme.size());
}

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

QString ServerRequest::literal(const QString& text)
{
    QString result;
    for (const QChar character : text) {
        // A dynamic string cannot hold these as they are, and to a server they mean the same when percent-encoded.
        if (QStringView(u"\\\u25d9\u25d8\u25a0").contains(character))
            result += QString::fromLatin1(QUrl::toPercentEncoding(character));
        else
            result += character;
    }
    return result.replace("$", "\\$").replace("&amp;", "&amp;amp;");
}

ServerRequest::ServerRequest(const QString& url, IDataController* dataController, IUIController* uiController,
                             bool autoRequest, bool sessionTimeoutReset)
    : _dataLayer(dataController->dataLayer())
    , _uiController(uiController)
    , _urlWatcher(dataController->setDynamicNode(XML("url", urlTemplate(url))))
{
    if (sessionTimeoutReset)
        _sessionMarker = _dataLayer.child("resources").child("connection").child("sessionTimeoutTimestamp");
    setAutoRequest(autoRequest);
}

ServerRequest::~ServerRequest() = default;

void ServerRequest::destroy()
{
    _isDestroyed = true;
    setAutoRequest(false);
    _urlWatcher->destroy();
}

void ServerRequest::setAutoRequest(bool autoRequest)
{
    if (autoRequest)
        _urlWatcher->addEventListener(Event::CHANGE, this, [this](const Event& change) { makeRequest(&change); });
    else
        _urlWatcher->removeEventListeners(this);
}

QString ServerRequest::currentURL() const
{
    return _urlWatcher->value();
}

QString ServerRequest::getValue(const QString& name) const
{
    return _urlWatcher->getValue(name);
}

void ServerRequest::setUpload(const QString& file, const QString& fieldName)
{
    _upload = {file, fieldName.isEmpty() ? defaultUploadField : fieldName};
}

void ServerRequest::makeRequest(const Event* cause)
{
    _data = {};
    if (!dispatchEvent(Event::CLEAR))
        return;
    if (currentURL().isEmpty()) {
        if (!cause)
            finish(ErrorEvent("ERROR_DATALAYER_VALUE_NULL " + _urlWatcher->nullValues(), emptyValueCode));
        return;
    }
    if (!dispatchEvent(Event::CHANGE))
        return;

    HttpRequest request{.url = escaped(currentURL()), .idleTimeout = std::chrono::seconds(_timeout)};
    if (_postData)
        _postData->bind(request);
    if (_upload)
        upload(std::move(request), *_upload);
    else
        load(std::move(request));
}

void ServerRequest::load(HttpRequest request)
{
    _loader = std::make_unique<RyURLLoader>();
    _loader->addEventListener(ProgressEvent::PROGRESS, this, [this](ProgressEvent event) { dispatchEvent(event); });
    _loader->addEventListener(Event::COMPLETE, this, &ServerRequest::onLoaded);
    _loader->addEventListener(ErrorEvent::ERROR, this, [this](const ErrorEvent& error) {
        _loader.reset();
        finish(ErrorEvent(error.text, error.code));
    });
    _loader->load(std::move(request));
}

void ServerRequest::upload(HttpRequest request, const Upload& attachment)
{
    HttpClient* client = _uploaders.emplace_back(std::make_unique<HttpClient>()).get();
    const auto end = [this, client](std::optional<ErrorEvent> error) {
        std::erase_if(_uploaders, [client](const auto& uploader) { return uploader.get() == client; });
        finish(std::move(error));
    };

    HttpPostData body = _postData.value_or(HttpPostData()).continued();
    if (const Status added = addFile(body, attachment.fieldName, attachment.file); !added) {
        callLater(client, [end, added] { end(ErrorEvent(added.error())); });
        return;
    }
    body.close();
    body.bind(request);

    client->addEventListener(ProgressEvent::PROGRESS, this, [this](ProgressEvent event) { dispatchEvent(event); });
    client->addEventListener(Event::COMPLETE, this, [this, client, end] {
        // Of an upload's answer, only a failure counts: the file has arrived, but the server has not taken it.
        const ServerAnswer answer(*client->data());
        if (!answer.isFailureAnswer())
            return end({});
        _data = answer;
        end(answer.failure());
    });
    client->addEventListener(HttpEvent::IO_ERROR, this, [end](const HttpEvent& event) { end(ErrorEvent(event.text)); });
    client->addEventListener(HttpEvent::SECURITY_ERROR, this,
                             [end](const HttpEvent& event) { end(ErrorEvent(event.text, event.code)); });
    client->addEventListener(HttpEvent::STATUS, this, [end](const HttpEvent& event) {
        if (event.isErrorStatus())
            end(RyURLLoader::statusError(event.code));
    });
    client->load(request, HttpClient::Progress::Sent);
}

void ServerRequest::onLoaded()
{
    const ServerAnswer answer(std::exchange(_loader, nullptr)->data());

    const Weak<ServerRequest> self(this);
    if (_sessionMarker)
        _sessionMarker.setText("reset");
    if (!self)
        return;

    _data = answer;
    finish(_expectsFile && answer.isBrokenJson() ? std::nullopt : answer.failure());
}

void ServerRequest::finish(std::optional<ErrorEvent> error)
{
    QStringList errorTexts;
    if (error && !_customErrorText.isEmpty())
        errorTexts << _customErrorText;
    if (error)
        errorTexts << error->text;
    RequestLog::append(errorTexts, _urlWatcher->logValue(), _urlWatcher->input());

    if (!error) {
        dispatchEvent(Event::COMPLETE);
        return;
    }
    const Weak<ServerRequest> self(this);
    if (_uiController && _showErrorPopUp)
        _uiController->showError(dialogText(*error), this);
    if (self)
        dispatchEvent(*error);
}

QString ServerRequest::dialogText(const ErrorEvent& error) const
{
    if (!_dataLayer.child("resources").child("internetConnection").isTrue())
        return "NO_INTERNET_CONNECTION";
    return _customErrorText.isEmpty() ? error.text : _customErrorText;
}

} // namespace ry
