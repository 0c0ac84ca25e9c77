#include "ryPlatform/files/StorageLock.h"

#include "ryPlatform/Trace.h"
#include "ryPlatform/files/Storage.h"

#include <QDir>
#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace ry {

StorageLock::StorageLock()
{
    const QString directory = storage::directory();
    QDir().mkpath(directory);
    // Close on exec, so that a worker that the program starts never keeps the lock after the program has gone.
    _descriptor = ::open(QFile::encodeName(directory).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_descriptor >= 0 && ::flock(_descriptor, LOCK_EX | LOCK_NB) == 0)
        return;

    const int error = errno;
    _isHeldElsewhere = _descriptor >= 0 && error == EWOULDBLOCK;
    if (!_isHeldElsewhere)
        trace(QStringLiteral("Cannot lock %1, so another copy of the program could use it at the same time: %2")
                  .arg(directory, qt_error_string(error)));
}

StorageLock::~StorageLock()
{
    if (_descriptor >= 0)
        ::close(_descriptor);
}

} // namespace ry
