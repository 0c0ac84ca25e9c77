#pragma once

#include "ryPlatform/Result.h"

namespace ry {

/// Deletes files of the storage directory. It never follows a link, and traces what it cannot delete.
class FileCleaner final {
public:
    /// Deletes the request log, the stage files that failed or cut downloads (".tmp") and cut replacements of any
    /// file (`files::stageSuffix`) have left, and, when they are
    /// older than so many days, the entries of `localProcesses` whose names begin with "x" and the pictures in
    /// `camera`. Pictures stay as long as there is no `localProcesses`.
    static void timeClean(int daysToKeep);

    /// Empties the storage directory as far as it can, and fails when something remains.
    static Status fullCelan();
};

} // namespace ry
