#include "host/form/FormModule.h"

// Declared here rather than by the package header, the entry point gets a C++ name that the shell does not look for.
void qelvoRegisterClasses(ry::ClassRegistry& registry);

void qelvoRegisterClasses(ry::ClassRegistry& registry)
{
    ry::RyModule::registerClasses<form::FormView, form::FormController>(registry, "Entryless");
}
