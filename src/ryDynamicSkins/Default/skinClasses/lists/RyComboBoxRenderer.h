#pragma once

#include "ryComponents/lists/RyItemRendererSimple.h"

namespace ry {

/// A row of the built-in drop-down. It has the simple renderer's two colours, and none for hovering or pressing.
class RyComboBoxRenderer : public RyItemRendererSimple {};

} // namespace ry
