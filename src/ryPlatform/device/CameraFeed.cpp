#include "ryPlatform/device/CameraFeed.h"

#include "ryPlatform/Trace.h"

#include <QFile>
#include <QFileInfo>
#include <QLibrary>

#include <dlfcn.h>

namespace ry {
namespace {

CameraFeed::Mode chosenMode{.size = {640, 480}, .framesPerSecond = 24};

QString libraryFolder()
{
    Dl_info self{};
    dladdr(reinterpret_cast<void*>(&libraryFolder), &self);
    return QFileInfo(QFile::decodeName(self.dli_fname)).absolutePath();
}

} // namespace

CameraFeed::Mode CameraFeed::defaultMode()
{
    return chosenMode;
}

void CameraFeed::setDefaultMode(const Mode& mode)
{
    chosenMode = mode;
}

std::unique_ptr<CameraFeed> CameraFeed::create()
{
    QLibrary plugIn(libraryFolder() + "/QelvoCamera");
    const auto entry = reinterpret_cast<decltype(&qelvoCreateCameraFeed)>(plugIn.resolve("qelvoCreateCameraFeed"));
    if (!entry) {
        trace("The camera is not available: " + plugIn.errorString());
        return nullptr;
    }
    return std::unique_ptr<CameraFeed>(entry());
}

} // namespace ry
