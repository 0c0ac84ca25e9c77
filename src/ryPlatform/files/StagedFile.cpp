/*
 * Writes content under a temporary path, syncs it on a pool thread, and renames it over the
 * destination only once that sync has succeeded.
 */
#include "ryPlatform/files/StagedFile.h"

#include "ryPlatform/files/Files.h"

#include <QDir>
#include <QThreadPool>

#include <unistd.h>

namespace ry {
namespace {

std::shared_future<bool> syncInBackground(const QString& path)
{
    const auto synced = std::make_shared<std::promise<bool>>();
    std::shared_future<bool> future = synced->get_future();
    QThreadPool::globalInstance()->start([synced, path] {
        QFile file(path);
        // A file that cannot be reopened counts as not synced. `fsync` covers data written through
        // other descriptors too, so a read-only one will do.
        synced->set_value(file.open(QIODevice::ReadOnly) && fsync(file.handle()) == 0);
    });
    return future;
}

} // namespace

StagedFile::StagedFile(QString path, std::shared_future<bool> synced)
    : _path(std::move(path))
    , _synced(std::move(synced))
{
}

Result<StagedFile> StagedFile::write(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile::remove(path);
    QFile file(path);
    // Unbuffered, so that the bytes have left the program before the sync starts and a short write
    // shows in the returned count.
    if (!file.open(QIODevice::NewOnly | QIODevice::Unbuffered))
        return Failure{QStringLiteral("Cannot write %1: %2").arg(path, file.errorString())};
    if (file.write(content) != content.size()) {
        file.remove();
        return Failure{QStringLiteral("Cannot write all of %1; the disk may be full").arg(path)};
    }
    return StagedFile(path, syncInBackground(path));
}

StagedFile StagedFile::written(const QString& path)
{
    return StagedFile(path, syncInBackground(path));
}

Status StagedFile::waitUntilSafe() const
{
    // A shared future can be read repeatedly, so `moveTo` after an earlier wait gets the same
    // result at once.
    if (!_synced.get())
        return Failure{QStringLiteral("Cannot get %1 onto the disk").arg(_path)};
    return {};
}

Status StagedFile::moveTo(const QString& destination) const
{
    if (const Status safe = waitUntilSafe(); !safe)
        return safe;
    return files::move(_path, destination);
}

} // namespace ry
