#pragma once

namespace ry {

/// Fills the class registry with what the application carries itself. Call it once, before anything is shown.
void registerBuiltInClasses();

} // namespace ry
