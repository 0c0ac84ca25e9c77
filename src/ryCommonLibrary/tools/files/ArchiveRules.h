#pragma once

#include "ryPlatform/zip/ProtectedNames.h"

namespace ry::archiveRules {

/// What no archive from a server may write when it is unpacked into the storage directory: the inspections and the
/// pictures taken for them, the folders whose files the shell loads, the shell's own files, the stage files of
/// downloads, and the files that an update keeps until it is done.
ProtectedNames inStorage();

} // namespace ry::archiveRules
