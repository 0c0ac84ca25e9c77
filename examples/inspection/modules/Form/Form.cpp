// The module "Form": a screen that consists of nothing but what its structure node lists.

#include "common/FormController.h"
#include "common/FormView.h"
#include "ryClasses/RyModule.h"
#include "ryPlatform/classes/PackageEntry.h"

void qelvoRegisterClasses(ry::ClassRegistry& registry)
{
    ry::RyModule::registerClasses<inspection::FormView, inspection::FormController>(registry, "Form");
}
