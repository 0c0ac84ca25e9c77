#pragma once

#include "ryPlatform/classes/ClassRegistry.h"

/// The one function that the library of a package defines: it adds the package's classes and theme entries to the
/// registry. It is called on the user-interface thread each time the package is loaded.
extern "C" Q_DECL_EXPORT void qelvoRegisterClasses(ry::ClassRegistry& registry);
