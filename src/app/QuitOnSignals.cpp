/*
 * Turns a termination signal into an ordinary quit. The constructor opens a pipe, has the notifier
 * watch its read end and only then installs the handler, which writes one byte for the event loop
 * to answer with the device's exit.
 */
#include "app/QuitOnSignals.h"

#include "ryPlatform/Trace.h"
#include "ryPlatform/device/Device.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <unistd.h>

namespace ry {

namespace {

/// A signal handler may do little more than write; the event loop hears it at the other end of this pipe.
struct Pipe {
    int readEnd = -1;
    int writeEnd = -1;
};
Pipe wakeUp;

void wakeEventLoop(int)
{
    // The handler may interrupt code between a failed call and its look at `errno`.
    const int savedError = errno;
    [[maybe_unused]] const auto written = ::write(wakeUp.writeEnd, "!", 1);
    errno = savedError;
}

void handleSignals(void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (const int number : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(number, &action, nullptr);
}

} // namespace

QuitOnSignals::QuitOnSignals()
{
    std::array<int, 2> ends{};
    if (::pipe(ends.data()) != 0) {
        trace(QStringLiteral("A signal will end the application without saving: %1").arg(qt_error_string(errno)));
        return;
    }
    wakeUp = {ends[0], ends[1]};
    QObject::connect(&_notifier, &QSocketNotifier::activated, [this] {
        // The byte stays unread, so an enabled notifier would fire again and again.
        _notifier.setEnabled(false);
        Device::current().exit();
    });
    _notifier.setSocket(wakeUp.readEnd);
    _notifier.setEnabled(true);
    handleSignals(wakeEventLoop);
}

QuitOnSignals::~QuitOnSignals()
{
    if (!_notifier.isValid())
        return;
    // The handlers go before the pipe closes, or one could write to a closed descriptor.
    handleSignals(SIG_DFL);
    _notifier.setEnabled(false);
    ::close(wakeUp.readEnd);
    ::close(wakeUp.writeEnd);
}

} // namespace ry
