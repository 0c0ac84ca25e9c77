/*
 * Picks the current device, and ends the application unless a listener objects.
 */
#include "ryPlatform/device/Device.h"

#include "ryPlatform/device/DesktopDevice.h"

namespace ry {
namespace {

Weak<Device> installed;

} // namespace

Device& Device::current()
{
    if (installed)
        return *installed;
    static DesktopDevice desktop;
    return desktop;
}

void Device::install(Device* device)
{
    installed = device;
}

void Device::exit()
{
    Event quitting(QUITTING);
    // The dispatch returns false when a listener has deleted this device, whose members must then
    // stay untouched.
    if (dispatchEvent(quitting) && !quitting.isDefaultPrevented()) {
        _ending = true;
        quit();
    }
}

} // namespace ry
