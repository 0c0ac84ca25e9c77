#pragma once

#include "ryCommonLibrary/tools/server/HttpPostData.h"
#include "ryCommonLibrary/tools/server/ServerAnswer.h"
#include "ryPlatform/http/HttpClient.h"

namespace ry {

/// Sends one file as a field of a multipart form, after the fields of a body that may be given.
///
/// Dispatches `progress` for the bytes sent, then `complete` or `error`. Of the server's answer only a failure answer
/// counts: the file has then arrived, but the server has not taken it.
class FileUpload : public virtual EventDispatcher {
public:
    FileUpload();

    /// The file is a URL or a native path. A file that cannot be read fails from the event loop.
    void start(HttpRequest request, const std::optional<HttpPostData>& fields, const QString& fieldName,
               const QString& file);

    /// The server's answer once it has completed or failed with one.
    const ServerAnswer& answer() const { return _answer; }

private:
    void onAnswered();
    void onStatus(const HttpEvent& event);
    void fail(ErrorEvent error);

    HttpClient _client;
    ServerAnswer _answer;
};

} // namespace ry
