#pragma once

namespace ry {

/// Keeps every other copy of the program off the application storage directory while it lives, so that two copies
/// never write over each other's answers.
///
/// It is the system's lock on the directory itself, which the system lets go of however the process ends, killed or
/// crashed, so that no lock is ever left behind; and it writes nothing into the directory. Make it before anything
/// reads or writes the storage, and keep it until the end.
class StorageLock {
public:
    /// Creates the directory when it is missing, and takes the lock unless another process holds it. Never waits.
    StorageLock();
    ~StorageLock();
    StorageLock(const StorageLock&) = delete;
    StorageLock& operator=(const StorageLock&) = delete;

    /// Whether another process holds the directory, which this one must then leave alone. Where the system keeps no
    /// locks, every copy goes ahead, as before there were any.
    bool isHeldElsewhere() const { return _isHeldElsewhere; }

private:
    int _descriptor = -1;
    bool _isHeldElsewhere = false;
};

} // namespace ry
