#pragma once

#include <QString>

namespace ry::test {

/// What the error dialog says when the structure itself cannot be had, with the cause's key on a line of its own.
inline QString badStructure(const char* cause)
{
    return "ERROR_DOWNLOADING_APPSTRUCTURE\n" + QString(cause);
}

/// What it says of a resource of the category `c` that cannot be had.
inline QString badResource(const char* name, const char* cause)
{
    return "ERROR_DOWNLOADING_RESOURCES " + QString(name) + " (c)\n" + cause;
}

} // namespace ry::test
