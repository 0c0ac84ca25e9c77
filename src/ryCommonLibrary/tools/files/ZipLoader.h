#pragma once

#include "ryPlatform/events/EventDispatcher.h"
#include "ryPlatform/zip/ZipArchive.h"

namespace ry {

/// Opens a zip archive file and hands out its entries.
class ZipLoader : public virtual EventDispatcher {
public:
    /// `localPath` is a `storage:` or `file:` URL or a native path; `filePath` names the main entry, if there is one.
    explicit ZipLoader(QString localPath, QString filePath = {});

    /// `complete` or `ErrorEvent::ERROR` follows from the event loop.
    void load();

    /// The main entry.
    Result<QByteArray> content() const { return getFile(_filePath); }
    /// The entry with exactly that name. It fails when there is none, when it is damaged, and before `complete`.
    Result<QByteArray> getFile(const QString& name) const;

private:
    QString _localPath;
    QString _filePath;
    Result<ZipArchive> _archive = Failure{QStringLiteral("The archive has not been read")};
};

} // namespace ry
