#pragma once

#include <QSocketNotifier>

namespace ry {

/// While it lives, SIGTERM, SIGINT and SIGHUP end the application as closing its window does, so that unsaved values
/// are written. A second signal of a kind kills, in case the first did not get through. Make only one.
class QuitOnSignals {
public:
    QuitOnSignals();
    ~QuitOnSignals();

private:
    QSocketNotifier _notifier{QSocketNotifier::Read};
};

} // namespace ry
