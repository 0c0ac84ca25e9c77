#pragma once

#include <QString>

namespace ry {

class ErrorEvent;

/// Why a file of the update did not arrive, in the terms that the user is told.
enum class DownloadCause {
    ServerSilent,
    ConnectionBroken,
    ServerRefused, ///< An error status, a failure answer, or an answer that names no file.
    StorageFull, ///< Or failing in a way that has no words of its own.
    StorageNotWritable,
    FolderInTheWay, ///< A folder stands where the file belongs.
    ProtectedPlace, ///< The file would land on one of the shell's own places, such as the inspections.
    CertificateUntrusted,
    PackageUnsigned,
    FileDamaged, ///< The file arrived whole, but cannot be opened or unpacked, or is not what was asked for.
    TooLarge, ///< The file, or what an archive unpacks to, is larger than it may be.
    LengthUnconfirmed, ///< Nothing tells whether the file arrived whole.
    InsecureRedirect,
    RedirectLoop,
};

/// The cause of a request that failed, by its code.
DownloadCause causeOf(const ErrorEvent& error);

/// The cause of a failure to write into storage, by the failure's remedy (`files::reasonOf`).
DownloadCause storageCause(const QString& remedy);

/// The translation key that says it in words.
QString causeKey(DownloadCause cause);
/// The lines of the error dialog that say it, and how to mend it where the remedy is the publisher's.
QString causeLines(DownloadCause cause);

} // namespace ry
