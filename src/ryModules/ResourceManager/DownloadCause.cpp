/*
 * Translates failed requests and failed writes into the causes shown to the user, and those causes
 * into translation keys. causeOf() sorts by error code and passes file errors on to
 * storageCause(), which compares the remedy with the keys from causeKey(). Those keys therefore
 * serve both as display text to translate and as identifiers to match, so changing one affects
 * both uses.
 */
#include "ryModules/ResourceManager/DownloadCause.h"

#include "ryCommonLibrary/tools/server/RyURLLoader.h"
#include "ryPlatform/classes/Package.h"
#include "ryPlatform/events/ErrorEvent.h"

namespace ry {

DownloadCause causeOf(const ErrorEvent& error)
{
    switch (error.code) {
    case RyURLLoader::clientTimeoutCode:
    // Both kinds of timeout mean the same to the user: no answer came in time.
    case RyURLLoader::serverTimeoutCode:
        return DownloadCause::ServerSilent;
    case HttpEvent::streamError:
        return DownloadCause::ConnectionBroken;
    case HttpEvent::fileError:
        return storageCause(error.remedy);
    case HttpEvent::securityError:
        return DownloadCause::CertificateUntrusted;
    case HttpEvent::insecureRedirectError:
        return DownloadCause::InsecureRedirect;
    case HttpEvent::redirectLoopError:
        return DownloadCause::RedirectLoop;
    case HttpEvent::tooLargeError:
        return DownloadCause::TooLarge;
    // Any code not listed above ends here, so a new kind of error is reported as a refusal until
    // it gets its own case.
    default:
        return DownloadCause::ServerRefused;
    }
}

DownloadCause storageCause(const QString& remedy)
{
    // Only these two causes are recognised by their key. "REASON_FOLDER_IN_THE_WAY" gives
    // FolderInTheWay, while an empty or unfamiliar remedy falls through to StorageFull.
    for (const DownloadCause cause : {DownloadCause::StorageNotWritable, DownloadCause::FolderInTheWay}) {
        if (remedy == causeKey(cause))
            return cause;
    }
    return DownloadCause::StorageFull;
}

QString causeKey(DownloadCause cause)
{
    // Each cause has its own case and there is no default, which lets compilers warn when a new
    // cause lacks a key. Without one it would yield an empty string.
    switch (cause) {
    case DownloadCause::ServerSilent:
        return "REASON_SERVER_SILENT";
    case DownloadCause::ConnectionBroken:
        return "REASON_CONNECTION_BROKEN";
    case DownloadCause::ServerRefused:
        return "REASON_SERVER_REFUSED";
    case DownloadCause::StorageFull:
        return "REASON_STORAGE_FULL";
    case DownloadCause::StorageNotWritable:
        return "REASON_STORAGE_NOT_WRITABLE";
    case DownloadCause::FolderInTheWay:
        return "REASON_FOLDER_IN_THE_WAY";
    case DownloadCause::ProtectedPlace:
        return "REASON_PROTECTED_PLACE";
    case DownloadCause::CertificateUntrusted:
        return "REASON_CERTIFICATE_UNTRUSTED";
    case DownloadCause::PackageUnsigned:
        return "REASON_PACKAGE_UNSIGNED";
    case DownloadCause::FileDamaged:
        return "REASON_FILE_DAMAGED";
    case DownloadCause::TooLarge:
        return "REASON_TOO_LARGE";
    case DownloadCause::LengthUnconfirmed:
        return "REASON_LENGTH_UNCONFIRMED";
    case DownloadCause::InsecureRedirect:
        return "REASON_INSECURE_REDIRECT";
    case DownloadCause::RedirectLoop:
        return "REASON_REDIRECT_LOOP";
    }
    return {};
}

QString causeLines(DownloadCause cause)
{
    // An unsigned package is the one cause that gets further lines: the remedy for the key, then
    // the instruction to sign for it. The others consist of their key alone.
    if (cause == DownloadCause::PackageUnsigned)
        return causeKey(cause) + u'\n' + package::keyRemedy() + QStringLiteral("\nPACKAGE_SIGN_FOR_KEY");
    return causeKey(cause);
}

} // namespace ry
