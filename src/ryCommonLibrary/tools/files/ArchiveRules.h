#pragma once

#include "ryPlatform/zip/ProtectedNames.h"

namespace ry::archiveRules {

/// What nothing from a server may write in the storage directory, neither a resource nor an archive's entry: the
/// inspections and the pictures taken for them, the shell's own files, the stage files of downloads and of every other
/// write, and the files that an update keeps until it is done.
ProtectedNames shellsOwn();

/// What no archive from a server may write when it is unpacked into the storage directory: the places of
/// `shellsOwn`, and the folders whose files the shell loads.
ProtectedNames inStorage();

} // namespace ry::archiveRules
