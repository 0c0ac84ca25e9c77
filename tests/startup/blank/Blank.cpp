#include "ryClasses/RyModule.h"
#include "ryClasses/RyModuleController.h"
#include "ryClasses/RyModuleView.h"
#include "ryPlatform/classes/PackageEntry.h"

namespace {

/// Only shows, in the data layer, that it was built.
class BlankController : public ry::RyModuleController {
    void build(const ry::XML&) override { createNode("built"); }
};

} // namespace

void qelvoRegisterClasses(ry::ClassRegistry& registry)
{
    ry::RyModule::registerClasses<ry::RyModuleView, BlankController>(registry, "Blank");
}
