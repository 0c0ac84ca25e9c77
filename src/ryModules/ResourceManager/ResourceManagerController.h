#pragma once

#include "ryClasses/RyModuleController.h"

namespace ry {

/// The controller of the module `resources`, the first one to start.
class ResourceManagerController : public RyModuleController {};

} // namespace ry
