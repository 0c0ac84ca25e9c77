#pragma once

#include "ryPlatform/files/Storage.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/mount.h>

namespace ry::test {

/// While it lives, the storage directory holds what it held, on a file system that takes no writes, as a memory card
/// that is locked or a storage that the system has made read-only. Root alone may mount one, so a test checks
/// `isInForce` first.
class ReadOnlyStorage {
public:
    ReadOnlyStorage()
    {
        const QString storage = storage::directory();
        const QByteArray path = QFile::encodeName(storage);
        if (!_copy.isValid() || !copy(storage, _copy.path()))
            return;
        if (::mount("qelvo-test", path.constData(), "tmpfs", 0, "size=64m") != 0)
            return;
        _mounted = path;
        if (copy(_copy.path(), storage))
            _inForce = ::mount(nullptr, path.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }
    ReadOnlyStorage(const ReadOnlyStorage&) = delete;
    ReadOnlyStorage& operator=(const ReadOnlyStorage&) = delete;
    ~ReadOnlyStorage()
    {
        if (!_mounted.isEmpty())
            ::umount2(_mounted.constData(), MNT_DETACH);
    }

    bool isInForce() const { return _inForce; }

private:
    static bool copy(const QString& from, const QString& to)
    {
        return QProcess::execute("cp", {"-a", from + "/.", to}) == 0;
    }

    QTemporaryDir _copy;
    QByteArray _mounted;
    bool _inForce = false;
};

} // namespace ry::test
