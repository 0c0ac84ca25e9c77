#pragma once

namespace ry {

/// Marks an element whose Qt Quick item handles the pointer itself, as a web page does. What the stage routes to such
/// an element, it also leaves to Qt to deliver.
class NativeInput {
protected:
    NativeInput() = default;
    ~NativeInput() = default;
};

} // namespace ry
