#pragma once

// The package header of a version of the library from before packages named the headers they were built against.

#include "ryPlatform/classes/ClassRegistry.h"

extern "C" Q_DECL_EXPORT void qelvoRegisterClasses(ry::ClassRegistry& registry);
