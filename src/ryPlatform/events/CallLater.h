#pragma once

#include "ryPlatform/events/Trackable.h"

#include <functional>

namespace ry {

/// Runs the function from the user-interface thread's event loop, unless the receiver is deleted first.
void callLater(const Trackable* receiver, std::function<void()> function);

} // namespace ry
