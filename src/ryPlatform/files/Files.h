#pragma once

#include "ryPlatform/Result.h"

#include <QByteArray>

#include <functional>
#include <stop_token>

class QIODevice;

/// Files by native path. Every function is safe on any thread.
namespace ry::files {

/// The code of a failure that lies with the storage rather than with what was to be written: it is full, say.
inline constexpr int storageFailureCode = 2038;

/// The line of the error dialog that says why a file could not be written, for the system's error number: a
/// translation key such as "REASON_STORAGE_FULL", or nothing where the system's own words must do.
QString reasonOf(int systemError);

/// The whole content of a regular file, or of the one that a link leads to. Anything else, such as a named pipe or a
/// device, is refused at once, without waiting for it.
Result<QByteArray> read(const QString& path);

/// How far a replacement has gone when it returns.
enum class Durability {
    /// On the disk: the new content also outlives a crash of the system.
    Disk,
    /// Handed to the system, which writes it to the disk soon after. For a program that is ending: a busy disk takes
    /// seconds to confirm a write, and what the system holds outlives the program.
    System,
};

/// What `replace` puts after the name of the file that it writes before it renames it: a point, six random characters
/// and this. A file so named that stays is one whose writer was killed.
inline constexpr QLatin1String stageSuffix{".stage"};
/// Whether a file of that name is the stage of a replacement.
bool isStageName(const QString& fileName);

/// Replaces the file, or creates it and its folders. Whenever the program dies, the file holds either all of the old
/// content or all of the new; after a failure it holds the old. A symbolic link at the path is replaced by the file,
/// and what it led to stays untouched.
///
/// A failure's remedy, when the system's reason is one that the user can act on, is a translation key such as
/// "REASON_STORAGE_FULL", "REASON_STORAGE_NOT_WRITABLE" or "REASON_FOLDER_IN_THE_WAY".
Status replace(const QString& path, const QByteArray& content, Durability durability = Durability::Disk);
/// The same for content that is streamed. A failure that `write` returns abandons the new content, and so does a stop:
/// once `request_stop` has returned, the file is no longer replaced, even by a call that was writing at that moment.
Status replace(const QString& path, const std::function<Status(QIODevice&)>& write,
               Durability durability = Durability::Disk, const std::stop_token& stop = {});

/// Adds the content at the end of a regular file, or creates it and its folders. Whatever else stands at the path, a
/// link or a named pipe say, is replaced by the file, and what a link led to stays untouched; a folder there fails it.
/// It never waits for a reader.
Status append(const QString& path, const QByteArray& content);

/// Renames a file or folder in one step, over a file that is in the way, and creates missing folders. Its failures
/// have the remedies of `replace`.
Status move(const QString& from, const QString& to);

/// The path that a name from outside (a server, an archive, the data layer) stands for below the folder. It refuses a
/// name that is empty or absolute, or that leads out of the folder, whether by ".." or by a link.
Result<QString> resolveInside(const QString& folder, const QString& name);

/// Whether the path lies below the folder once links are followed. Neither needs to exist.
bool isInside(const QString& folder, const QString& path);

} // namespace ry::files
