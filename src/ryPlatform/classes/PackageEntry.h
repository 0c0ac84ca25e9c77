#pragma once

#include "ryPlatform/classes/ClassRegistry.h"
#include "ryPlatform/classes/LibraryIdentity.h"

/// The one function that the library of a package defines: it adds the package's classes and theme entries to the
/// registry. It is called on the user-interface thread each time the package is loaded.
extern "C" Q_DECL_EXPORT void qelvoRegisterClasses(ry::ClassRegistry& registry);

#ifdef __ELF__
namespace ry::package {

/// The identity of the headers that the package is built against. The shell reads it from the library's bytes before
/// it loads them, and refuses a package whose classes may be laid out otherwise than its own, which would crash the
/// program instead of failing to load. Every source that includes this adds a copy of its own, bound to no symbol.
[[gnu::used, gnu::section(".qelvo.headers")]] static constexpr char builtAgainst[] = QELVO_LIBRARY_IDENTITY;

} // namespace ry::package
#endif
