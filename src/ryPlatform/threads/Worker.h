#pragma once

#include "ryPlatform/events/EventDispatcher.h"
#include "ryPlatform/threads/WorkerProgram.h"

namespace ry {

/// Runs a program on a thread of its own, as the user-interface thread sees it. Nothing here waits for that thread;
/// the application does when it ends.
class Worker : public virtual EventDispatcher {
public:
    enum class State { New, Running, Terminated };
    static constexpr EventType<Event> WORKER_STATE{"workerState"};

    Worker(std::unique_ptr<WorkerProgram> program, bool giveAppPrivileges);
    ~Worker() override;

    State state() const { return _state; }
    SharedProperties& sharedProperties() { return *_properties; }

    /// Starts the thread, once. The state becomes `Running` from the event loop.
    void start();
    /// Asks the program to stop, if it still runs.
    void terminate();

private:
    void setState(State state);

    std::unique_ptr<WorkerProgram> _program; ///< Goes over to the thread.
    std::shared_ptr<SharedProperties> _properties;
    std::stop_source _stop{std::nostopstate};
    bool _hasAppPrivileges;
    State _state = State::New;
};

} // namespace ry
