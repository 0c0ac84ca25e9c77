#pragma once

#include "ryPlatform/Result.h"
#include "ryPlatform/zip/ProtectedNames.h"

#include <QByteArray>

#include <memory>
#include <optional>
#include <stop_token>

class QIODevice;

namespace ry {

/// Reads a zip archive, entry by entry and only when asked. An archive is used by one thread at a time.
class ZipArchive {
public:
    /// The most that `read` holds in memory.
    static constexpr qint64 maxEntrySize = qint64(256) << 20;
    /// The most that `extractTo` writes in all.
    static constexpr qint64 maxUnpackedSize = qint64(1) << 30;

    static Result<ZipArchive> open(const QString& nativePath);
    static Result<ZipArchive> fromBytes(const QByteArray& bytes);

    qint64 entryCount() const;
    /// A relative path with "/" as separator; that of a folder ends in one.
    QString entryName(qint64 index) const;

    /// The content of the entry with exactly that name.
    Result<QByteArray> read(const QString& name) const;

    /// Refuses an archive whose entries claim more than `maxUnpackedSize` in all. No entry can give more than it
    /// claims, since reading it fails there.
    Status checkUnpackedSize() const;

    /// Streams every entry into the folder, replacing each file in one step, once the archive has passed
    /// `checkUnpackedSize`. An entry that would land outside the folder or on one of the protected names is skipped
    /// with a trace, and a link becomes a plain file. What was written before a failure or a stop stays. A failure to
    /// write carries the code `files::storageFailureCode`. No file is written any more once
    /// `request_stop` has returned.
    Status extractTo(const QString& folder, const ProtectedNames& leftAlone = {},
                     const std::stop_token& stop = {}) const;
    /// The names below the folder of the files that `extractTo` would write there, in the archive's order.
    QStringList fileDestinations(const QString& folder, const ProtectedNames& leftAlone = {}) const;

private:
    struct Handle;

    explicit ZipArchive(std::shared_ptr<Handle> handle);

    /// Where the entry goes, or nothing when it is skipped.
    std::optional<QString> destinationOf(qint64 index, const QString& folder, const ProtectedNames& leftAlone) const;
    Status extract(qint64 index, const QString& folder, const ProtectedNames& leftAlone,
                   const std::stop_token& stop) const;
    Status copy(qint64 index, QIODevice& target, const std::stop_token& stop) const;
    Failure unreadable(qint64 index, const QString& reason) const;

    std::shared_ptr<Handle> _handle;
};

} // namespace ry
