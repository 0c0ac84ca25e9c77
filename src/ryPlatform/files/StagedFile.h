#pragma once

#include "ryPlatform/Result.h"

#include <QByteArray>

#include <future>

namespace ry {

/// What `files::replace` does, for content that is written now and put in place later. The disk catches up in between,
/// so nobody has to wait for it.
class StagedFile {
public:
    /// Writes the content under a temporary path, creating its folders. A file or link that is there is deleted first.
    static Result<StagedFile> write(const QString& path, const QByteArray& content);
    /// For content that has been written whole under its temporary path by other means.
    static StagedFile written(const QString& path);

    /// Waits until the content is safe on disk. Called before the destination is cleared, it leaves `moveTo` nothing
    /// to wait for, so that no moment with neither version there lasts longer than a rename.
    Status waitUntilSafe() const;
    /// Replaces the destination in one step, once the content is safe on disk.
    Status moveTo(const QString& destination) const;

private:
    StagedFile(QString path, std::shared_future<bool> synced);

    QString _path;
    std::shared_future<bool> _synced;
};

} // namespace ry
