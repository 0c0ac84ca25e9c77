/*
 * Holds the capture mode that all feeds share, and makes each feed through the plug-in's entry.
 */
#include "ryPlatform/device/CameraFeed.h"

#include "ryPlatform/classes/PlugIn.h"

namespace ry {
namespace {

CameraFeed::Mode chosenMode{.size = {640, 480}, .framesPerSecond = 24};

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
    // The header's declaration supplies only the type here, so this library needs no definition of
    // the function to link.
    const auto entry = plugInEntry<decltype(qelvoCreateCameraFeed)>("QelvoCamera", "qelvoCreateCameraFeed");
    return std::unique_ptr<CameraFeed>(entry ? entry() : nullptr);
}

} // namespace ry
