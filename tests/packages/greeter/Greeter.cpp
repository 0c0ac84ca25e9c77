#include "packages/greeter/Greeter.h"

#include "ryPlatform/classes/PackageEntry.h"

// Runs as the library is mapped, before any of its functions is called.
[[maybe_unused]] static const bool hasRun = qputenv(ry::test::greeterHasRun, "yes");

class Hello : public ry::test::Greeter {
    QString greet() const override
    {
        // Each version of the package must get its own copy of a static in an inline function.
        static const QString greeting = GREETING;
        return greeting;
    }
};

void qelvoRegisterClasses(ry::ClassRegistry& registry)
{
    registry.add<ry::test::Greeter, Hello>("greetings::Hello");
}
