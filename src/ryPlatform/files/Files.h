#pragma once

#include "ryPlatform/Result.h"

#include <QByteArray>

#include <functional>

class QIODevice;

/// Files by native path. Every function is safe on any thread.
namespace ry::files {

Result<QByteArray> read(const QString& path);

/// How far a replacement has gone when it returns.
enum class Durability {
    /// On the disk: the new content also outlives a crash of the system.
    Disk,
    /// Handed to the system, which writes it to the disk soon after. For a program that is ending: a busy disk takes
    /// seconds to confirm a write, and what the system holds outlives the program.
    System,
};

/// Replaces the file, or creates it and its folders. Whenever the program dies, the file holds either all of the old
/// content or all of the new; after a failure it holds the old.
Status replace(const QString& path, const QByteArray& content, Durability durability = Durability::Disk);
/// The same for content that is streamed. A failure that `write` returns abandons the new content.
Status replace(const QString& path, const std::function<Status(QIODevice&)>& write);

/// Renames a file or folder in one step, over a file that is in the way, and creates missing folders.
Status move(const QString& from, const QString& to);

/// The path that a name from outside (a server, an archive, the data layer) stands for below the folder. It refuses a
/// name that is empty or absolute, or that leads out of the folder, whether by ".." or by a link.
Result<QString> resolveInside(const QString& folder, const QString& name);

/// Whether the path lies below the folder once links are followed. Neither needs to exist.
bool isInside(const QString& folder, const QString& path);

} // namespace ry::files
