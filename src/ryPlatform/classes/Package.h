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

/// Loads the library and lets it add its entries to the class registry, provided that the signature verifies against
/// the publisher's key; otherwise none of its code runs. A library stays loaded, since objects of its classes may live
/// anywhere. For the user-interface thread.
Status loadLibrary(const QByteArray& library, const QByteArray& signature);

} // namespace ry::package
