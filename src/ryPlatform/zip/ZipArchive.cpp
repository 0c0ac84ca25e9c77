/*
 * Reads zip archives through libzip, from a file or from bytes in memory. Both ways build a
 * `Handle`, which copies of the archive object share and whose last owner closes the archive.
 * `read` and `extract` both stream through `copy`, which holds an entry to its declared size and
 * heeds the stop token. `extractTo` relies on that: it adds up the declared sizes before it writes
 * anything. `destinationOf` decides for extraction and for `fileDestinations` alike which entries
 * are skipped, so the two follow the same rules.
 */
#include "ryPlatform/zip/ZipArchive.h"

#include "ryPlatform/Trace.h"
#include "ryPlatform/files/Files.h"

#include <QBuffer>
#include <QDir>
#include <QFile>

#include <zip.h>

namespace ry {
namespace {

constexpr qsizetype chunkSize = 64 << 10;

// Marks a failure as the storage's, so that a caller can tell it from a damaged archive by its
// code instead of its text.
Failure ofStorage(Failure failure)
{
    failure.code = files::storageFailureCode;
    return failure;
}

} // namespace

struct ZipArchive::Handle {
    Handle(QString label, QByteArray bytes)
        : label(std::move(label))
        , bytes(std::move(bytes))
    {
        zip_error_init(&error);
    }
    ~Handle()
    {
        // Nothing was changed, so the archive is dropped without writing back; after a failed open
        // it is null. `bytes` is destroyed only after this body, so a source that reads from it
        // still has its memory here.
        zip_discard(archive);
        zip_error_fini(&error);
    }
    // An archive in memory points into `bytes`, and a second handle on the same archive would
    // discard it twice.
    Q_DISABLE_COPY_MOVE(Handle)

    /// Takes over the source, which may be null after a failure noted in `error`.
    Status open(zip_source_t* source)
    {
        archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
        if (archive)
            return {};
        // Only a successful open takes the source over. After a failed one it still has to be
        // freed here.
        zip_source_free(source);
        return Failure{QStringLiteral("Cannot read %1: %2").arg(label, zip_error_strerror(&error))};
    }

    const QString label;
    const QByteArray bytes; ///< What an archive in memory is read from.
    zip_error_t error{};
    zip_t* archive = nullptr;
};

ZipArchive::ZipArchive(std::shared_ptr<Handle> handle)
    : _handle(std::move(handle))
{
}

Result<ZipArchive> ZipArchive::open(const QString& nativePath)
{
    // The handle comes first because creating the source already reports into its `error`.
    auto handle = std::make_shared<Handle>(nativePath, QByteArray());
    constexpr zip_int64_t wholeFile = -1;
    zip_source_t* source = zip_source_file_create(QFile::encodeName(nativePath), 0, wholeFile, &handle->error);
    if (const Status opened = handle->open(source); !opened)
        return opened.failure();
    return ZipArchive(std::move(handle));
}

Result<ZipArchive> ZipArchive::fromBytes(const QByteArray& bytes)
{
    // libzip would take this for an archive without entries.
    if (bytes.isEmpty())
        return Failure{QStringLiteral("Cannot read the archive: It has no bytes")};

    auto handle = std::make_shared<Handle>(QStringLiteral("the archive"), bytes);
    // libzip does not copy the buffer, so it must be given the handle's bytes, which live as long
    // as the archive. The 0 leaves their ownership with the handle.
    zip_source_t* source = zip_source_buffer_create(handle->bytes.constData(), bytes.size(), 0, &handle->error);
    if (const Status opened = handle->open(source); !opened)
        return opened.failure();
    return ZipArchive(std::move(handle));
}

qint64 ZipArchive::entryCount() const
{
    return zip_get_num_entries(_handle->archive, 0);
}

QString ZipArchive::entryName(qint64 index) const
{
    // libzip guesses how the name is encoded and gives it as UTF-8. `read` looks names up with the
    // same flag, so a name from here is found there.
    return QString::fromUtf8(zip_get_name(_handle->archive, index, ZIP_FL_ENC_GUESS));
}

Result<QByteArray> ZipArchive::read(const QString& name) const
{
    zip_stat_t entry;
    if (zip_stat(_handle->archive, name.toUtf8(), ZIP_FL_ENC_GUESS, &entry) != 0)
        return Failure{QStringLiteral("There is no entry \"%1\" in %2").arg(name, _handle->label)};
    // The claim is tested before anything is unpacked, and `copy` fails once the content outgrows
    // it. Together they keep the content within 256 * 2^20 = 268435456 bytes.
    if (entry.size > zip_uint64_t(maxEntrySize))
        return unreadable(qint64(entry.index), QStringLiteral("It is too large"));

    QBuffer content;
    content.open(QIODevice::WriteOnly);
    // An empty stop token never asks for a stop.
    if (const Status copied = copy(qint64(entry.index), content, {}); !copied)
        return copied.failure();
    return content.data();
}

Status ZipArchive::checkUnpackedSize() const
{
    qint64 total = 0;
    for (qint64 index = 0; index < entryCount(); ++index) {
        zip_stat_t entry;
        if (zip_stat_index(_handle->archive, index, 0, &entry) != 0)
            return unreadable(index, zip_strerror(_handle->archive));
        // Without a declared size the sum would mean nothing.
        if ((entry.valid & ZIP_STAT_SIZE) == 0)
            return unreadable(index, QStringLiteral("It does not say how large it is"));
        // Each step stays below the bound, so the sum cannot overflow.
        if (entry.size > zip_uint64_t(maxUnpackedSize - total))
            return Failure{
                QStringLiteral("%1 would unpack to more than %2 bytes").arg(_handle->label).arg(maxUnpackedSize)};
        total += qint64(entry.size);
    }
    return {};
}

Status ZipArchive::extractTo(const QString& folder, const ProtectedNames& leftAlone, const std::stop_token& stop) const
{
    // Comes before the first write, so an archive that claims too much leaves the folder
    // untouched.
    if (Status fits = checkUnpackedSize(); !fits)
        return fits;
    for (qint64 index = 0; index < entryCount(); ++index) {
        // Folders and skipped entries never reach `copy`, so the stop has to be looked at here as
        // well.
        if (stop.stop_requested())
            return unreadable(index, QStringLiteral("Stopped"));
        if (Status extracted = extract(index, folder, leftAlone, stop); !extracted)
            return extracted;
    }
    return {};
}

std::optional<QString> ZipArchive::destinationOf(qint64 index, const QString& folder,
                                                 const ProtectedNames& leftAlone) const
{
    const QString name = entryName(index);
    const Result<QString> path = files::resolveInside(folder, name);
    if (!path) {
        trace(QStringLiteral("Skipping an entry of %1: %2").arg(_handle->label, path.error()));
        return {};
    }
    // Asks about the resolved path and not the entry's name, since several spellings can lead to
    // one place.
    if (leftAlone.covers(folder, *path)) {
        trace(QStringLiteral("Skipping the entry \"%1\" of %2: that place is not the archive's to write")
                  .arg(name, _handle->label));
        return {};
    }
    return *path;
}

QStringList ZipArchive::fileDestinations(const QString& folder, const ProtectedNames& leftAlone) const
{
    QStringList names;
    const QDir root(folder);
    for (qint64 index = 0; index < entryCount(); ++index) {
        if (entryName(index).endsWith(u'/'))
            continue;
        // The links are followed as they are now, so the answer holds for the folder's present
        // state. Two entries that lead to the same place are listed twice.
        if (const std::optional<QString> path = destinationOf(index, folder, leftAlone))
            names << root.relativeFilePath(*path);
    }
    return names;
}

Status ZipArchive::extract(qint64 index, const QString& folder, const ProtectedNames& leftAlone,
                           const std::stop_token& stop) const
{
    const std::optional<QString> path = destinationOf(index, folder, leftAlone);
    if (!path)
        return {};
    if (entryName(index).endsWith(u'/')) {
        if (!QDir().mkpath(*path))
            return ofStorage({QStringLiteral("Cannot create the folder %1").arg(*path)});
        return {};
    }
    // The archive's own failures come through `copy`; any other is the storage's.
    Status copied;
    // `copied` keeps the outcome of `copy` apart from that of the replacement. If the lambda is
    // never called it stays a success, and a failure then counts as the storage's.
    const Status written = files::replace(
        *path, [&](QIODevice& file) { return copied = copy(index, file, stop); }, files::Durability::Disk, stop);
    // Whichever step noticed the stop, the caller gets the same message, even if the file is
    // already in place.
    if (stop.stop_requested())
        return unreadable(index, QStringLiteral("Stopped"));
    // When `copy` failed, it has already marked a failed write itself, so `written` goes on
    // unchanged. When it succeeded and the replacement still failed, the storage code is added.
    return written || !copied ? written : ofStorage(written.failure());
}

Status ZipArchive::copy(qint64 index, QIODevice& target, const std::stop_token& stop) const
{
    zip_stat_t declared;
    // Closes the entry on every return below; the deleter is not called for null.
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(zip_fopen_index(_handle->archive, index, 0),
                                                                  zip_fclose);
    if (!entry || zip_stat_index(_handle->archive, index, 0, &declared) != 0)
        return unreadable(index, zip_strerror(_handle->archive));

    // The checksum is tested by the read that finds the end.
    QByteArray chunk(chunkSize, Qt::Uninitialized);
    zip_uint64_t total = 0;
    // Zero ends the loop, but a negative count enters it, so it must be caught before it is added
    // to the unsigned total.
    while (const zip_int64_t count = zip_fread(entry.get(), chunk.data(), chunk.size())) {
        if (count < 0)
            return unreadable(index, zip_file_strerror(entry.get()));
        total += count;
        // Tested before the write, so the target never receives more than the declared size that
        // `checkUnpackedSize` counted.
        if (total > declared.size)
            return unreadable(index, QStringLiteral("It is larger than it claims"));
        if (stop.stop_requested())
            return unreadable(index, QStringLiteral("Stopped"));
        if (target.write(chunk.constData(), count) != count)
            return ofStorage({QStringLiteral("Cannot write \"%1\": %2").arg(entryName(index), target.errorString())});
    }
    return {};
}

Failure ZipArchive::unreadable(qint64 index, const QString& reason) const
{
    // The caller's reason is already a `QString` here, so asking libzip for the name cannot change
    // the message.
    return {QStringLiteral("Cannot read \"%1\" in %2: %3").arg(entryName(index), _handle->label, reason)};
}

} // namespace ry
