#include "ryPlatform/files/Files.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <mutex>
#include <stop_token>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace ry::files {
namespace {

constexpr mode_t everyoneReads = 0644;

} // namespace

QString reasonOf(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return QStringLiteral("REASON_STORAGE_FULL");
    case EROFS:
    case EACCES:
    case EPERM:
        return QStringLiteral("REASON_STORAGE_NOT_WRITABLE");
    case EISDIR:
        return QStringLiteral("REASON_FOLDER_IN_THE_WAY");
    default:
        return {};
    }
}

namespace {

/// For a failed write or move, with the reason for the user.
Failure cannot(const char* verb, const QString& path, int error)
{
    return {QStringLiteral("Cannot %1 %2: %3").arg(verb, path, qt_error_string(error)), reasonOf(error)};
}

Failure cannotRead(const QString& path, int error)
{
    return {QStringLiteral("Cannot read %1: %2").arg(path, qt_error_string(error))};
}

Failure noRegularFile(const QString& path)
{
    return {QStringLiteral("Cannot read %1: It is no regular file").arg(path)};
}

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

/// A failure here shows in the write that follows, with the better message.
void createFolderOf(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
}

/// Writes straight into a descriptor and keeps the system's reason for the first failure. A short write, which is
/// how a disk runs full, is asked for its rest, so that it either completes or fails.
class DescriptorWriter : public QIODevice {
public:
    explicit DescriptorWriter(int descriptor)
        : _descriptor(descriptor)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

    /// The `errno` of the first failed write, or 0.
    int failure() const { return _failure; }

protected:
    qint64 readData(char* /*data*/, qint64 /*size*/) override { return -1; }

    qint64 writeData(const char* data, qint64 size) override
    {
        if (_failure != 0)
            return -1;
        for (qint64 done = 0; done < size;) {
            const ssize_t written = ::write(_descriptor, data + done, size_t(size - done));
            if (written < 0 && errno == EINTR)
                continue;
            if (written < 0) {
                _failure = errno;
                setErrorString(qt_error_string(_failure));
                return -1;
            }
            done += written;
        }
        return size;
    }

private:
    int _descriptor;
    int _failure = 0;
};

/// The place that the path leads to, or nothing when that cannot be told.
fs::path followLinks(const QString& path)
{
    std::error_code error;
    fs::path place;
    for (const fs::path& step : fs::absolute(native(path).toStdString(), error)) {
        // A link that leads nowhere fails here, as it should: writing through it would create its target.
        place = (place / step).lexically_normal();
        if (fs::is_symlink(place, error))
            place = fs::canonical(place, error);
        if (place.empty())
            return {};
    }
    return place;
}

/// A new file keeps the permissions of the one that it replaces; a link lends none, since its target stays as it is.
mode_t permissionsFor(const QByteArray& path)
{
    struct stat status {};
    if (::lstat(path.constData(), &status) == 0 && S_ISREG(status.st_mode))
        return status.st_mode & 07777;
    return everyoneReads;
}

} // namespace

Result<QByteArray> read(const QString& path)
{
    QFile file(path);
    // What the application carries in its resources is what it was built with.
    if (!path.startsWith(u':')) {
        // A named pipe would wait for a writer and a device might never end, so neither is opened for reading.
        const QByteArray name = native(path);
        struct stat status {};
        if (::stat(name.constData(), &status) != 0)
            return cannotRead(path, errno);
        if (!S_ISREG(status.st_mode))
            return noRegularFile(path);
        // Without waiting, in case the file has been swapped for a pipe since it was looked at.
        const int descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (descriptor < 0)
            return cannotRead(path, errno);
        if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
            ::close(descriptor);
            return noRegularFile(path);
        }
        file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    } else {
        file.open(QIODevice::ReadOnly);
    }
    QByteArray content = file.isOpen() ? file.readAll() : QByteArray();
    if (file.error() != QFile::NoError)
        return Failure{QStringLiteral("Cannot read %1: %2").arg(path, file.errorString())};
    return content;
}

bool isStageName(const QString& fileName)
{
    constexpr qsizetype randomPart = 6;
    if (!fileName.endsWith(stageSuffix))
        return false;
    const QStringView stem = QStringView(fileName).chopped(stageSuffix.size());
    if (stem.size() <= randomPart || stem[stem.size() - randomPart - 1] != u'.')
        return false;
    return std::ranges::all_of(stem.last(randomPart), [](QChar character) {
        return character.unicode() < 0x80 && character.isLetterOrNumber();
    });
}

Status replace(const QString& path, const QByteArray& content, Durability durability)
{
    return replace(
        path,
        [&content](QIODevice& file) -> Status {
            file.write(content);
            return {};
        },
        durability);
}

Status replace(const QString& path, const std::function<Status(QIODevice&)>& write, Durability durability,
               const std::stop_token& stop)
{
    createFolderOf(path);
    const QByteArray target = native(path);
    // Beside the target, so that the rename stays on one file system. A rename replaces a link itself and never
    // writes its target.
    QByteArray stage = target + ".XXXXXX" + QByteArray(stageSuffix.data(), stageSuffix.size());
    const int descriptor = ::mkostemps(stage.data(), int(stageSuffix.size()), O_CLOEXEC);
    if (descriptor < 0)
        return cannot("write", path, errno);
    bool isOpen = true;
    auto abandon = qScopeGuard([&] {
        if (isOpen)
            ::close(descriptor);
        ::unlink(stage.constData());
    });

    // A file system without permissions, such as that of a memory card, refuses this, and the file is written all the
    // same.
    static_cast<void>(::fchmod(descriptor, permissionsFor(target)));
    DescriptorWriter file(descriptor);
    if (Status written = write(file); !written)
        return written;
    if (file.failure() != 0)
        return cannot("write", path, file.failure());
    if (durability == Durability::Disk && ::fsync(descriptor) != 0)
        return cannot("write", path, errno);
    isOpen = false;
    // Some file systems report a failed write only here.
    if (::close(descriptor) != 0)
        return cannot("write", path, errno);

    // Whoever asks for the stop waits here until a rename that has begun is done, and no rename begins after.
    std::mutex renaming;
    const std::stop_callback waitForRename(stop, [&renaming] { const std::scoped_lock done(renaming); });
    const std::scoped_lock lock(renaming);
    if (stop.stop_requested())
        return Failure{QStringLiteral("Cannot write %1: Stopped").arg(path)};
    if (::rename(stage.constData(), target.constData()) != 0)
        return cannot("write", path, errno);
    abandon.dismiss();
    return {};
}

Status append(const QString& path, const QByteArray& content)
{
    createFolderOf(path);
    const QByteArray name = native(path);
    struct stat status {};
    // What is no regular file goes, as any replacement would make it go; a folder is refused below.
    if (::lstat(name.constData(), &status) == 0 && !S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode))
        ::unlink(name.constData());
    // Neither through a link that has come since, nor waiting on a pipe.
    const int descriptor =
        ::open(name.constData(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, everyoneReads);
    if (descriptor < 0)
        return cannot("write", path, errno);
    const auto closing = qScopeGuard([descriptor] { ::close(descriptor); });
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))
        return Failure{QStringLiteral("Cannot write %1: It is no regular file").arg(path)};
    DescriptorWriter file(descriptor);
    file.write(content);
    if (file.failure() != 0)
        return cannot("write", path, file.failure());
    return {};
}

Status move(const QString& from, const QString& to)
{
    createFolderOf(to);
    if (::rename(native(from).constData(), native(to).constData()) != 0)
        return cannot("move", from, errno);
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
