#pragma once

#include "ryCommonLibrary/tools/server/ServerRequest.h"

namespace ry {

/// Downloads a URL, which is a dynamic string, into a file.
///
/// Dispatches `progress`, and `complete` at the end of every load. A load that fails dispatches `error` before that,
/// leaves an existing file as it was and never opens the error dialog.
class FileDownloader : public virtual EventDispatcher {
public:
    /// The local path is a `storage:` URL, a `file:` URL or a native path. The UI controller has no effect.
    FileDownloader(const QString& onlinePath, QString localPath, IDataController* dataController,
                   IUIController* uiController = nullptr);

    void load() { _request.makeRequest(); }
    void destroy() { _request.destroy(); }

    /// Whether the download is a zip archive to unpack into the storage directory, whatever the local path says. Its
    /// entries stay out of the places that `archiveRules::inStorage` names.
    bool extract() const { return _extract; }
    void setExtract(bool extract) { _extract = extract; }

    /// A slot for the caller's own use.
    const XML& nodeBuffer() const { return _nodeBuffer; }
    void setNodeBuffer(const XML& node) { _nodeBuffer = node; }

private:
    void onLoaded();
    void onFailed(ErrorEvent error);
    Status store(const QByteArray& bytes) const;

    ServerRequest _request;
    QString _localPath;
    XML _nodeBuffer;
    bool _extract = false;
};

} // namespace ry
