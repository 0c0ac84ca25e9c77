#include "support/Environment.h"

namespace ry::test {

Environment::Environment()
{
    qputenv("XDG_DATA_HOME", _home.filePath("data").toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", _home.path().toLocal8Bit());
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

} // namespace ry::test
