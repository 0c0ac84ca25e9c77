#pragma once

#include "ryPlatform/Result.h"

#include <QByteArray>

/// A package is a zip archive of a shared library and the publisher's signature of it. `qelvo_add_package` in
/// cmake/QelvoPackage.cmake builds one.
namespace ry::package {

inline constexpr QLatin1String suffix(".qpkg");
inline constexpr QLatin1String libraryEntry("library.so");
/// The raw Ed25519 signature of the library's bytes.
inline constexpr QLatin1String signatureEntry("library.sig");
/// The code of a failure of `loadLibrary` for a library that is whole but was not built to be loaded by this one: it
/// names other headers or none, or lacks its entry point. Loading it again fails again.
inline constexpr int refusalCode = 2050;

/// The bytes of a library that bear the publisher's signature. Only `verify` fills one, and the bytes cannot change
/// afterwards, so what `loadLibrary` links is what was checked. One made otherwise is empty.
class VerifiedLibrary {
public:
    VerifiedLibrary() = default;

    const QByteArray& bytes() const { return _bytes; }
    const QByteArray& signature() const { return _signature; }

private:
    friend Result<VerifiedLibrary> verify(const QByteArray& library, const QByteArray& signature);

    VerifiedLibrary(QByteArray bytes, QByteArray signature)
        : _bytes(std::move(bytes))
        , _signature(std::move(signature))
    {
    }

    QByteArray _bytes;
    QByteArray _signature;
};

/// Checks the signature of the library against the publisher's key. Safe on any thread.
Result<VerifiedLibrary> verify(const QByteArray& library, const QByteArray& signature);
/// The line of the error dialog that names the key which a refused package must be signed for.
QString keyRemedy();

/// What a package file holds, unchecked.
struct Contents {
    QByteArray library;
    QByteArray signature;
};

/// Opens the package file as an archive and reads its library and signature. Safe on any thread.
Result<Contents> read(const QString& nativePath);

/// `read` and `verify` in one.
Result<VerifiedLibrary> readVerified(const QString& nativePath);

/// Loads the library and lets it add its entries to the class registry; the code of one that has not verified never
/// runs. A library stays loaded, since objects of its classes may live anywhere. For the user-interface thread.
Status loadLibrary(const VerifiedLibrary& library);

} // namespace ry::package
