#pragma once

#include "ryCommonLibrary/tools/server/HttpPostData.h"
#include "ryCommonLibrary/tools/server/ServerAnswer.h"
#include "ryPlatform/events/EventDispatcher.h"
#include "ryPlatform/xml/XML.h"

namespace ry {

class DynamicWatcher;
class FileUpload;
class IDataController;
class IUIController;
class RyURLLoader;

/// The one way to talk to the server. The URL is a dynamic string over the data layer; `storage:` and `file:` URLs are
/// loaded too.
///
/// Each `makeRequest` dispatches `clear`, `change`, any number of `progress`, and then `complete` or `error`. A
/// finished request is written to the request log, and a failed one is shown in the error dialog. A listener may delete
/// the request; deleting it abandons what is under way, without a report.
class ServerRequest : public virtual EventDispatcher {
public:
    /// The code of the error for a URL that is empty because a value it needs is.
    static constexpr int emptyValueCode = 997;

    /// The dynamic string that stands for exactly this text, for the parts of a URL that come from outside.
    static QString literal(const QString& text);

    /// Without a UI controller no dialog is shown. With `sessionTimeoutReset`, every answer writes "reset" into
    /// `resources.connection.sessionTimeoutTimestamp`, provided that this element exists by now.
    ServerRequest(const QString& url, IDataController* dataController, IUIController* uiController = nullptr,
                  bool autoRequest = false, bool sessionTimeoutReset = true);
    ~ServerRequest() override;

    /// Starts afresh, in place of a load that is still running. An empty URL leaves such a load alone; it gives `clear`
    /// and then the error `emptyValueCode` at once, or just `clear` when the call was caused by an event. Throws
    /// `HttpPostData::StateError` when the post data is not closed.
    void makeRequest(const Event* cause = nullptr);
    /// Stops following the data layer. What is under way still finishes and is reported.
    void destroy();
    bool isDestroyed() const { return _isDestroyed; }

    /// The last answer, a failure answer included. Empty from `clear` on, and after an upload that succeeded.
    const ServerAnswer& data() const { return _data; }

    /// Whether each change of the URL makes a request.
    void setAutoRequest(bool autoRequest);
    /// "" while a value that the URL needs is empty.
    QString currentURL() const;
    DynamicWatcher& urlWatcher() const { return *_urlWatcher; }
    /// The value of the URL's reference with that dotted name.
    QString getValue(const QString& name) const;

    /// While set, every request is a POST of this body.
    const std::optional<HttpPostData>& postData() const { return _postData; }
    void setPostData(std::optional<HttpPostData> postData) { _postData = std::move(postData); }
    /// Makes every later request upload the file (a URL or native path), after the parts of the post data if there is
    /// any. Uploads run side by side, and each is reported.
    void setUpload(const QString& file, const QString& fieldName = {});

    bool showErrorPopUp() const { return _showErrorPopUp; }
    void setShowErrorPopUp(bool show) { _showErrorPopUp = show; }
    /// Unless empty, the dialog shows this in place of the error's own text.
    const QString& customErrorText() const { return _customErrorText; }
    void setCustomErrorText(const QString& text) { _customErrorText = text; }
    /// In seconds.
    int timeout() const { return _timeout; }
    void setTimeout(int seconds) { _timeout = seconds; }
    /// A file may begin with "{" without being JSON, which is then no error. A failure answer still is one.
    void setExpectsFile(bool expectsFile) { _expectsFile = expectsFile; }
    /// Unless empty, a native path: every later load writes its answer there as it arrives, and `data()` stays empty.
    /// Such an answer is a file and never read as JSON. After a failure the file is gone.
    void setDownloadTo(const QString& path) { _downloadTo = path; }
    /// Unless negative, the most bytes that an answer may have; a load fails as soon as it announces or brings more.
    /// An answer that is no file is held to `ServerAnswer::maxAnswerSize` in any case, whatever its first bytes.
    void setMaxAnswerSize(qint64 bytes) { _maxAnswerSize = bytes; }
    /// Whether the last answer that was loaded had the length that its header announced. Any other may have been cut
    /// anywhere, unnoticed.
    bool isAnswerLengthConfirmed() const { return _answerLengthConfirmed; }

private:
    struct Upload {
        QString file;
        QString fieldName;
    };

    HttpRequest httpRequest() const;
    void load(HttpRequest request);
    void upload(HttpRequest request, const Upload& attachment);
    qint64 answerBound() const;
    void onLoaded();
    void onUploaded(const FileUpload& upload, std::optional<ErrorEvent> error);
    void resetSession();
    std::optional<ErrorEvent> failureOf(const ServerAnswer& answer, qint64 received) const;
    void finish(std::optional<ErrorEvent> error);
    void log(const std::optional<ErrorEvent>& error) const;
    QString dialogText(const ErrorEvent& error) const;

    XML _dataLayer;
    XML _sessionMarker;
    Weak<IUIController> _uiController;
    std::unique_ptr<DynamicWatcher> _urlWatcher;
    std::unique_ptr<RyURLLoader> _loader;
    std::vector<std::unique_ptr<FileUpload>> _uploads; ///< They run side by side.

    ServerAnswer _data;
    std::optional<HttpPostData> _postData;
    std::optional<Upload> _upload;
    QString _customErrorText;
    QString _downloadTo;
    qint64 _maxAnswerSize = -1;
    int _timeout = 180;
    bool _showErrorPopUp = true;
    bool _expectsFile = false;
    bool _answerLengthConfirmed = false;
    bool _isDestroyed = false;
};

} // namespace ry
