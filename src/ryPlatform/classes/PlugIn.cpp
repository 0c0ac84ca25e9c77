/*
 * Finds an entry in a library from the same folder as the one that holds this code, and traces a
 * failure.
 */
#include "ryPlatform/classes/PlugIn.h"

#include "ryPlatform/Trace.h"

#include <QFileInfo>
#include <QLibrary>

#include <dlfcn.h>

namespace ry {
namespace {

QString libraryFolder()
{
    Dl_info self{};
    dladdr(reinterpret_cast<void*>(&libraryFolder), &self);
    return QFileInfo(QFile::decodeName(self.dli_fname)).absolutePath();
}

} // namespace

QFunctionPointer resolvePlugIn(const QString& plugIn, const char* entry)
{
    // Destroying a QLibrary does not unload what it loaded, so the function pointer outlives this
    // local.
    QLibrary library(libraryFolder() + '/' + plugIn);
    const QFunctionPointer found = library.resolve(entry);
    if (!found)
        trace(plugIn + " is not available: " + library.errorString());
    return found;
}

} // namespace ry
