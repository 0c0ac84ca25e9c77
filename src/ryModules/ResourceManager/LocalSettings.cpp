/*
 * Reads two optional settings from a file and passes them to the user interface controller.
 */
#include "ryModules/ResourceManager/LocalSettings.h"

#include "ryCommonLibrary/interfaces/IUIController.h"
#include "ryCommonLibrary/tools/files/XMLManager.h"
#include "ryPlatform/Trace.h"
#include "ryPlatform/device/Device.h"
#include "ryPlatform/files/Storage.h"

namespace ry {

void applyLocalSettings(IUIController& uiController)
{
    const Result<XML> file = XMLManager::getXML(storage::path("settings.xml"));
    if (!file)
        trace("Ignoring settings.xml: " + file.error());
    // A file that cannot be read becomes an empty node, so both settings below take the path of a
    // missing entry.
    const XML settings = file ? *file : XML();

    if (const double scale = settings.child("dpiScale").toNumber(); scale > 0)
        uiController.setDpiScale(scale);

    const XML touchControl = settings.child("touchControl");
    // An entry that is present decides even when it says false; the device is asked only without
    // one.
    uiController.setTouchControl(touchControl ? touchControl.isTrue() : Device::current().hasTouchScreen());
}

} // namespace ry
