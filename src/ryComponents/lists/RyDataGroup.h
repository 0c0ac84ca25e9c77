#pragma once

#include "ryComponents/theming/Themed.h"
#include "ryToolkit/lists/DataGroup.h"

namespace ry {

/// The data group of the list and combo box skins. The renderers that it makes later take the theme from it.
class RyDataGroup : public Themed<DataGroup> {
public:
    /// Destroys the renderers and makes no more.
    void destroy() override;
};

} // namespace ry
