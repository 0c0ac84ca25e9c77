#pragma once

#include <QTemporaryDir>

namespace ry::test {

/// Keeps a test program away from the user's files and screen. Make it before the application object.
class Environment {
public:
    Environment();

private:
    QTemporaryDir _home;
};

} // namespace ry::test
