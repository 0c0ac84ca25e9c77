#pragma once

#include "ryPlatform/files/Storage.h"

#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/mount.h>
#include <unistd.h>

namespace ry::test {

/// While it lives, the storage directory holds what it held but takes no writes, as a memory card that is locked or a
/// storage that the system has made read-only. Root writes wherever permissions forbid it, so for root the storage
/// becomes a read-only file system; anyone else loses the write permission of every folder in it.
class ReadOnlyStorage {
public:
    ReadOnlyStorage()
    {
        if (::geteuid() == 0)
            mountReadOnly();
        else
            setFoldersWritable(false);
    }
    ReadOnlyStorage(const ReadOnlyStorage&) = delete;
    ReadOnlyStorage& operator=(const ReadOnlyStorage&) = delete;
    ~ReadOnlyStorage()
    {
        if (!_mounted.isEmpty())
            ::umount2(_mounted.constData(), MNT_DETACH);
        else
            setFoldersWritable(true);
    }

    bool isInForce() const { return _inForce; }

private:
    void mountReadOnly()
    {
        const QString storage = storage::directory();
        const QByteArray path = QFile::encodeName(storage);
        QTemporaryDir copy;
        if (!copy.isValid() || !copyAll(storage, copy.path()))
            return;
        if (::mount("qelvo-test", path.constData(), "tmpfs", 0, "size=64m") != 0)
            return;
        _mounted = path;
        if (copyAll(copy.path(), storage))
            _inForce = ::mount(nullptr, path.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

    void setFoldersWritable(bool writable)
    {
        const auto change = [&](const QString& folder) {
            const auto permissions = QFile::permissions(folder);
            const auto ownerWrites = QFile::WriteOwner | QFile::WriteUser;
            return QFile::setPermissions(folder, writable ? permissions | ownerWrites : permissions & ~ownerWrites);
        };
        _inForce = change(storage::directory());
        QDirIterator folders(storage::directory(), QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (folders.hasNext())
            _inForce = change(folders.next()) && _inForce;
    }

    static bool copyAll(const QString& from, const QString& to)
    {
        return QProcess::execute("cp", {"-a", from + "/.", to}) == 0;
    }

    QByteArray _mounted;
    bool _inForce = false;
};

} // namespace ry::test
