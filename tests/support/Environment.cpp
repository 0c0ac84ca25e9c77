#include "support/Environment.h"

namespace ry::test {

Environment::Environment()
{
    qputenv("XDG_DATA_HOME", _home.filePath("data").toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", _home.path().toLocal8Bit());
    // No session bus. Without an address, libdbus forks a launcher for one when Qt first asks for it, and a child
    // forked from a sanitized process while another thread allocates can hang before it ever runs the launcher.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + _home.filePath("no-session-bus").toLocal8Bit());
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

} // namespace ry::test
