#pragma once

#include "ryClasses/RyModuleView.h"

namespace ry {

/// The view of the module `resources`.
class ResourceManagerView : public RyModuleView {};

} // namespace ry
