#pragma once

#include "ryPlatform/events/EventDispatcher.h"
#include "ryPlatform/files/StagedFile.h"

namespace ry {

class IDataController;
class RyWorker;
class ServerRequest;

/// Brings one file from the server into the storage directory in three steps, each of which ends with `complete` or
/// `error`. Until the last step succeeds, the file that was there stays as it is.
class ResourceFileDownloader : public virtual EventDispatcher {
public:
    /// The destination is a name below the storage directory; one that leads out of it fails the first step. With
    /// `extract` the file is a zip archive to unpack there instead. With `autoload` all steps run by themselves, from
    /// the event loop, and only the last one dispatches `complete`.
    ResourceFileDownloader(QString serverURL, QString onlinePath, QString destination, bool extract,
                           IDataController* dataController, bool autoload = false);
    ~ResourceFileDownloader() override;

    /// Asks the server where the file is and how large.
    void init();
    /// Fetches it into a temporary file, with `progress`.
    void download();
    /// Moves or unpacks the temporary file into place.
    void finalize();

    /// In bytes; 0 until `init` has completed.
    qint64 fileSize() const { return _fileSize; }

private:
    using Step = void (ResourceFileDownloader::*)();

    ServerRequest& prepare(const QString& url, Step onComplete);
    void onResolved();
    void onDownloaded();
    void unpack();
    void onInPlace();
    void proceedTo(Step next);
    void fail(const QString& text, int code = 0);
    QString temporaryPath() const;

    QString _serverURL;
    QString _onlinePath;
    QString _destination;
    IDataController* _dataController;
    bool _extract;
    bool _autoload;

    QString _destinationPath;
    QString _downloadURL;
    qint64 _fileSize = 0;
    Result<StagedFile> _temporaryFile = Failure{"The file has not been downloaded."};
    bool _inPlace = false;
    std::unique_ptr<ServerRequest> _request;
    std::unique_ptr<RyWorker> _unzipper;
};

} // namespace ry
