#pragma once

namespace ry {

/// Adds the built-in theme "Default" to the class registry: its tables, font, image, icons and skin classes.
void registerDefaultTheme();

} // namespace ry
