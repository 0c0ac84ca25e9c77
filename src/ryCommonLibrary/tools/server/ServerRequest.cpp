/*
 * Turns a dynamic URL into HTTP traffic and reports the outcome through events. makeRequest clears
 * the last answer, builds an HttpRequest and gives it to the single, replaceable loader or, once
 * an upload is set, to a new FileUpload beside those still running. Their end events come back
 * through the load and upload handlers to finish, which writes the log and then dispatches
 * `complete`, or shows the dialog and dispatches the error. Listeners may delete the request on
 * the way, so the steps that go on after a dispatch first check that they still may.
 */
#include "ryCommonLibrary/tools/server/ServerRequest.h"

#include "ryCommonLibrary/interfaces/IDataController.h"
#include "ryCommonLibrary/interfaces/IUIController.h"
#include "ryCommonLibrary/tools/DynamicWatcher.h"
#include "ryCommonLibrary/tools/server/FileUpload.h"
#include "ryCommonLibrary/tools/server/HtmlEncoder.h"
#include "ryCommonLibrary/tools/server/RequestLog.h"
#include "ryCommonLibrary/tools/server/RyURLLoader.h"
#include "ryPlatform/events/ProgressEvent.h"

#include <QUrl>

namespace ry {
namespace {

constexpr QLatin1String defaultUploadField("file");

// The text "undefined" counts as no URL. In any other, `a=1&amp;b=2` becomes `a=1&b=2`.
QString urlTemplate(QString url)
{
    return url == u"undefined" ? QString() : url.replace("&amp;", "&");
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
    // The backslash put before "$" must come after the loop, which would otherwise encode it as
    // %5C. Doubling the escape makes up for urlTemplate: `&amp;` becomes `&amp;amp;` here, and the
    // one replacement there gives `&amp;` back.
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
    // The change is passed on as the cause, so a URL that is still empty makes makeRequest stop
    // quietly instead of reporting an error.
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
    // Emptied before `clear` goes out, so that its listeners no longer see the old answer.
    _data = {};
    _answerLengthConfirmed = false;
    if (!dispatchEvent(Event::CLEAR))
        return;
    if (currentURL().isEmpty()) {
        if (!cause)
            finish(ErrorEvent("ERROR_DATALAYER_VALUE_NULL " + _urlWatcher->nullValues(), emptyValueCode));
        return;
    }
    if (!dispatchEvent(Event::CHANGE))
        return;

    // The request is built before a loader is touched. If that throws, a running load stays in
    // place, although `clear` and `change` have already been dispatched.
    if (_upload)
        upload(httpRequest(), *_upload);
    else
        load(httpRequest());
}

HttpRequest ServerRequest::httpRequest() const
{
    HttpRequest request{.url = HtmlEncoder::encodeURL(currentURL()),
                        .idleTimeout = std::chrono::seconds(_timeout),
                        .maxSize = answerBound()};
    if (_postData)
        _postData->bind(request);
    if (!_upload)
        request.saveTo = _downloadTo;
    return request;
}

void ServerRequest::load(HttpRequest request)
{
    // Assigning the new loader destroys one that is still running, and its listeners with it.
    _loader = std::make_unique<RyURLLoader>();
    _loader->addEventListener(ProgressEvent::PROGRESS, this, [this](ProgressEvent event) { dispatchEvent(event); });
    _loader->addEventListener(Event::COMPLETE, this, &ServerRequest::onLoaded);
    _loader->addEventListener(ErrorEvent::ERROR, this, [this](const ErrorEvent& error) {
        // A listener to the error may start the next load.
        _loader.reset();
        ErrorEvent failure(error.text, error.code);
        failure.remedy = error.remedy;
        finish(failure);
    });
    _loader->load(std::move(request));
}

void ServerRequest::upload(HttpRequest request, const Upload& attachment)
{
    // The vector may move its pointers as it grows, but each FileUpload stays where it is. The raw
    // pointer that the listeners capture is therefore valid until onUploaded erases the entry.
    FileUpload* upload = _uploads.emplace_back(std::make_unique<FileUpload>()).get();
    upload->addEventListener(ProgressEvent::PROGRESS, this, [this](ProgressEvent event) { dispatchEvent(event); });
    upload->addEventListener(Event::COMPLETE, this, [this, upload] { onUploaded(*upload, std::nullopt); });
    upload->addEventListener(ErrorEvent::ERROR, this,
                             [this, upload](const ErrorEvent& error) { onUploaded(*upload, error); });
    upload->start(std::move(request), _postData, attachment.fieldName, attachment.file);
}

/// An answer that goes into memory is read there, so the rest of a larger one need not come.
qint64 ServerRequest::answerBound() const
{
    if (_expectsFile || !_downloadTo.isEmpty())
        return _maxAnswerSize;
    // A negative limit means none and would win in std::min, so it is replaced first. In memory,
    // -1 becomes maxAnswerSize, and a limit of 1000 stays 1000 unless maxAnswerSize is smaller.
    return _maxAnswerSize < 0 ? ServerAnswer::maxAnswerSize
                              : std::min(_maxAnswerSize, qint64(ServerAnswer::maxAnswerSize));
}

void ServerRequest::onLoaded()
{
    // The loader is moved out first, so that a listener that starts the next load cannot destroy
    // the one whose data is still read below.
    const std::unique_ptr<RyURLLoader> loader = std::move(_loader);
    _answerLengthConfirmed = loader->isLengthConfirmed();
    // Writing the session marker changes the data layer, and whoever follows that may delete this
    // request.
    const Weak<ServerRequest> self(this);
    resetSession();
    if (!self)
        return;
    _data = ServerAnswer(_downloadTo.isEmpty() ? loader->data() : QByteArray());
    finish(failureOf(_data, loader->received()));
}

void ServerRequest::onUploaded(const FileUpload& upload, std::optional<ErrorEvent> error)
{
    // An upload that succeeded leaves no answer.
    if (error)
        _data = upload.answer();
    // The answer has to be copied before this, because erasing destroys the upload and leaves the
    // reference dangling. The error was taken by value and so survives for finish.
    std::erase_if(_uploads, [&upload](const auto& running) { return running.get() == &upload; });
    finish(std::move(error));
}

void ServerRequest::resetSession()
{
    if (_sessionMarker)
        _sessionMarker.setText("reset");
}

std::optional<ErrorEvent> ServerRequest::failureOf(const ServerAnswer& answer, qint64 received) const
{
    // With a download path the number of bytes alone decides: 0 gives "No Data", and 1 is already
    // a success.
    if (!_downloadTo.isEmpty())
        return received > 0 ? std::nullopt : std::optional(ErrorEvent("No Data"));
    return _expectsFile && answer.isUnreadJson() ? std::nullopt : answer.failure();
}

void ServerRequest::finish(std::optional<ErrorEvent> error)
{
    // Logged before anything is dispatched, since the request may be gone afterwards.
    log(error);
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

void ServerRequest::log(const std::optional<ErrorEvent>& error) const
{
    QStringList errorTexts;
    // The custom text goes first and the error's own text still follows, so the log keeps the
    // cause that the dialog replaces.
    if (error && !_customErrorText.isEmpty())
        errorTexts << _customErrorText;
    if (error)
        errorTexts << error->text;
    RequestLog::append(errorTexts, _urlWatcher->logValue(), _urlWatcher->input());
}

// The order sets the priority: a refused certificate, then a missing connection, then the custom
// text, which therefore does not show while the connection is down.
QString ServerRequest::dialogText(const ErrorEvent& error) const
{
    // A refused certificate also makes the connectivity test fail, and yet it is no matter of the network.
    if (error.code == HttpEvent::securityError)
        return "REASON_CERTIFICATE_UNTRUSTED";
    if (!_dataLayer.child("resources").child("internetConnection").isTrue())
        return "NO_INTERNET_CONNECTION";
    return _customErrorText.isEmpty() ? error.text : _customErrorText;
}

} // namespace ry
