/*
 * Builds the one shared registry on the first call, whatever the static initialisation order.
 */
#include "ryPlatform/classes/ClassRegistry.h"

namespace ry {

ClassRegistry& ClassRegistry::instance()
{
    static ClassRegistry registry;
    return registry;
}

} // namespace ry
