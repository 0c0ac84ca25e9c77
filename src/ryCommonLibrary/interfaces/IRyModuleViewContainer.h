#pragma once

namespace ry {

/// Marks a screen region. Whoever places a view casts it to `RyModuleViewContainer`.
class IRyModuleViewContainer {
public:
    virtual ~IRyModuleViewContainer() = default;
};

} // namespace ry
