#pragma once

#include "ryPlatform/events/EventDispatcher.h"

namespace ry {

/// Dispatches `change` when the device gains, loses or switches its network. Where the system offers no such notice it
/// stays silent.
EventDispatcher& networkChanges();

} // namespace ry
