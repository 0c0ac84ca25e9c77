// The package header in a source of its own names the headers that the package was built against, but leaves the
// entry point of Entryless.cpp with its C++ name.
#include "ryPlatform/classes/PackageEntry.h"
