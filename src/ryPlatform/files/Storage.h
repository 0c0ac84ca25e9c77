#pragma once

#include "ryPlatform/Result.h"

#include <QByteArray>

#include <optional>

/// The application storage directory. Its files have URLs of the scheme `storage:`, which stay true when it moves.
namespace ry::storage {

/// The native path of the directory, without a trailing separator.
QString directory();

/// The native path of one of the shell's own files. A name from outside goes through `files::resolveInside` instead.
QString path(const QString& name);

/// The `storage:` URL of a native path inside the directory, or the `file:` URL of any other.
QString urlOf(const QString& nativePath);

/// The native path for a `storage:` URL, a `file:` URL or an absolute native path. It refuses anything else, and a
/// `storage:` URL that leads out of the directory.
Result<QString> resolve(const QString& location);

/// The whole content of the file at a location that `resolve` takes; none when nothing is there, and a failure when
/// something is there that cannot be read.
Result<std::optional<QByteArray>> readIfPresent(const QString& location);

} // namespace ry::storage
