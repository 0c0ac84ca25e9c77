/*
 * Registers the form module's view and controller under the id in MODULE_ID.
 */
#include "host/form/FormModule.h"
#include "ryPlatform/classes/PackageEntry.h"

void qelvoRegisterClasses(ry::ClassRegistry& registry)
{
    ry::RyModule::registerClasses<form::FormView, form::FormController>(registry, MODULE_ID);
}
