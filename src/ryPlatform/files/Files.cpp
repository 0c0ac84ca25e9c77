#include "ryPlatform/files/Files.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryFile>

#include <filesystem>

namespace fs = std::filesystem;

namespace ry::files {
namespace {

Failure cannot(const char* verb, const QString& path, const QString& reason)
{
    return {QStringLiteral("Cannot %1 %2: %3").arg(verb, path, reason)};
}

fs::path native(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

/// A failure here shows in the write that follows, with the better message.
void createFolderOf(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
}

/// A `QFileDevice` takes a short write, which is how a disk runs full, for success and would put the torso in place.
template<class File>
class StrictWrites : public File {
public:
    using File::File;

protected:
    qint64 writeData(const char* data, qint64 size) override
    {
        // Asking for the rest either completes the write or fails in a way that the base remembers.
        for (qint64 done = 0; done < size;) {
            const qint64 written = File::writeData(data + done, size - done);
            if (written < 0)
                return written;
            done += written;
        }
        return size;
    }
};

/// The place that the path leads to, or nothing when that cannot be told.
fs::path followLinks(const QString& path)
{
    std::error_code error;
    fs::path place;
    for (const fs::path& step : fs::absolute(native(path), error)) {
        // A link that leads nowhere fails here, as it should: writing through it would create its target.
        place = (place / step).lexically_normal();
        if (fs::is_symlink(place, error))
            place = fs::canonical(place, error);
        if (place.empty())
            return {};
    }
    return place;
}

/// What `QSaveFile` does but for waiting for the disk, which it always does.
Status handOver(const QString& path, const QByteArray& content)
{
    createFolderOf(path);
    StrictWrites<QTemporaryFile> file(path + QStringLiteral(".XXXXXX"));
    if (!file.open())
        return cannot("write", path, file.errorString());
    constexpr auto everyoneReads = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    file.setPermissions(QFile::exists(path) ? QFile::permissions(path) : everyoneReads);
    file.write(content);
    if (!file.flush() || file.error() != QFile::NoError)
        return cannot("write", path, file.errorString());
    file.close();
    const Status moved = move(file.fileName(), path);
    file.setAutoRemove(!moved);
    return moved;
}

} // namespace

Result<QByteArray> read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return cannot("read", path, file.errorString());
    QByteArray content = file.readAll();
    if (file.error() != QFile::NoError)
        return cannot("read", path, file.errorString());
    return content;
}

Status replace(const QString& path, const QByteArray& content, Durability durability)
{
    if (durability == Durability::System)
        return handOver(path, content);
    return replace(path, [&content](QIODevice& file) -> Status {
        file.write(content);
        return {};
    });
}

Status replace(const QString& path, const std::function<Status(QIODevice&)>& write)
{
    createFolderOf(path);
    StrictWrites<QSaveFile> file(path);
    if (!file.open(QIODevice::WriteOnly))
        return cannot("write", path, file.errorString());
    if (Status written = write(file); !written)
        return written;

    // `commit` knows of every failed write but that of the last buffered bytes, hence the flush.
    if (!file.flush() || !file.commit())
        return cannot("write", path, file.errorString());
    return {};
}

Status move(const QString& from, const QString& to)
{
    createFolderOf(to);
    std::error_code error;
    fs::rename(native(from), native(to), error);
    if (error)
        return cannot("move", from, QString::fromStdString(error.message()));
    return {};
}

Result<QString> resolveInside(const QString& folder, const QString& name)
{
    const QString path = QDir::cleanPath(folder + u'/' + name);
    if (name.startsWith(u'/') || name.contains(QChar::Null) || !isInside(folder, path))
        return Failure{QStringLiteral("\"%1\" names nothing inside %2").arg(name, folder)};
    return path;
}

bool isInside(const QString& folder, const QString& path)
{
    const fs::path way = followLinks(path).lexically_relative(followLinks(folder));
    return !way.empty() && way != "." && *way.begin() != "..";
}

} // namespace ry::files
