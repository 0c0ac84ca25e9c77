#pragma once

#include "ryClasses/RyModuleView.h"

namespace ry {

class VGroup;

/// Shows the progress of the start-up, and serves as the maintenance view afterwards.
class ResourceManagerView : public RyModuleView {
public:
    ResourceManagerView();

    /// Holds the maintenance controls. It is hidden until the start-up has ended.
    VGroup* const mainGroup;
};

} // namespace ry
