#pragma once

#include "ryModules/ResourceManager/DownloadCause.h"
#include "ryPlatform/events/EventDispatcher.h"
#include "ryPlatform/files/StagedFile.h"

#include <optional>

namespace ry {

class IDataController;
class RyWorker;
class ServerRequest;

/// Brings one file from the server into the storage directory in three steps, each of which ends with `complete` or
/// `error`. Until the last step succeeds, the file that was there stays as it is.
///
/// The file streams into a stage file beside its destination. It counts as downloaded only when it has the size that
/// the server announced, or else the length that the answer's header announced; when an archive fits within
/// `ZipArchive::maxUnpackedSize`; and when a package opens as one and bears the publisher's signature. Otherwise the
/// stage file is removed and the download fails. An archive's entries stay out of the places that
/// `archiveRules::inStorage` names. A stage file that is still there when the downloader is deleted is removed too.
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
    /// Fetches it into a temporary file, with `progress`, and checks it.
    void download();
    /// Waits until the temporary file is safe on disk, so that `finalize` then takes no longer than a rename to put a
    /// file in place.
    Status waitUntilSafe() const;
    /// Moves or unpacks the temporary file into place.
    void finalize();
    /// The names below the storage directory of the files that `finalize` writes: the destination, or each file that
    /// the archive brings. Empty once the file is in place.
    Result<QStringList> placedNames() const;

    /// In bytes; 0 until `init` has completed, and when the server announces no size that a file could have.
    qint64 fileSize() const { return _fileSize.value_or(0); }

    /// Unless negative, the most bytes that the file may have: one that is announced or arrives larger is refused as
    /// soon as that shows.
    void setMaxSize(qint64 bytes) { _maxSize = bytes; }

    /// Why the last step failed.
    DownloadCause failureCause() const { return _failureCause; }

private:
    using Step = void (ResourceFileDownloader::*)();

    /// Why a file that has arrived is not taken.
    struct Refusal {
        QString text;
        DownloadCause cause;
    };

    ServerRequest& prepare(const QString& url, Step onComplete);
    void onResolved();
    void onDownloaded();
    std::optional<Refusal> refusalOfDownload(bool lengthConfirmed) const;
    std::optional<Refusal> refusalOfArchive() const;
    void unpack();
    void onInPlace();
    void proceedTo(Step next);
    void fail(const QString& text, DownloadCause cause, int code = 0);
    QString temporaryPath() const;

    QString _serverURL;
    QString _onlinePath;
    QString _destination;
    IDataController* _dataController;
    bool _extract;
    bool _autoload;

    QString _destinationPath;
    QString _downloadURL;
    std::optional<qint64> _fileSize;
    qint64 _maxSize = -1;
    DownloadCause _failureCause = DownloadCause::ServerRefused;
    Result<StagedFile> _temporaryFile = Failure{"The file has not been downloaded."};
    bool _inPlace = false;
    std::unique_ptr<ServerRequest> _request;
    std::unique_ptr<RyWorker> _unzipper;
};

} // namespace ry
