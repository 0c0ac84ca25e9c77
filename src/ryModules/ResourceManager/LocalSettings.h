#pragma once

namespace ry {

class IUIController;

/// Adjusts the user interface to this device as `settings.xml` in the storage directory says. What the file leaves out
/// or gets wrong keeps its default.
void applyLocalSettings(IUIController& uiController);

} // namespace ry
