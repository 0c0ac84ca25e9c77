#include "ryPlatform/threads/Worker.h"

#include "ryPlatform/events/CallLater.h"
#include "ryPlatform/threads/SharedProperties.h"

#include <QCoreApplication>

#include <list>
#include <thread>

namespace ry {
namespace {

struct Thread {
    std::weak_ptr<WorkerProgram> program; ///< Expires as the thread ends.
    std::jthread thread;
};

/// The threads outlive their workers, so that deleting one never blocks. They are stopped and joined as the
/// application object goes, while all that they use of Qt is still there.
std::list<Thread>& threads()
{
    static std::list<Thread> all = [] {
        qAddPostRoutine([] { threads().clear(); });
        return std::list<Thread>();
    }();
    return all;
}

} // namespace

Worker::Worker(std::unique_ptr<WorkerProgram> program, bool giveAppPrivileges)
    : _program(std::move(program))
    , _properties(std::make_shared<SharedProperties>())
    , _hasAppPrivileges(giveAppPrivileges)
{
}

Worker::~Worker()
{
    _stop.request_stop();
}

void Worker::start()
{
    if (!_program)
        return;
    threads().remove_if([](const Thread& thread) { return thread.program.expired(); });

    const std::shared_ptr<WorkerProgram> program = std::move(_program);
    std::jthread thread([program, properties = _properties, privileged = _hasAppPrivileges](std::stop_token stop) {
        program->run({*properties, std::move(stop), privileged});
    });
    _stop = thread.get_stop_source();
    threads().push_back({program, std::move(thread)});

    callLater(this, [this] {
        if (_state == State::New)
            setState(State::Running);
    });
}

void Worker::terminate()
{
    _program.reset();
    _stop.request_stop();
    setState(State::Terminated);
}

void Worker::setState(State state)
{
    if (std::exchange(_state, state) != state)
        dispatchEvent(WORKER_STATE);
}

} // namespace ry
