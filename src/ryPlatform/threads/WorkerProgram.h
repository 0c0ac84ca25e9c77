#pragma once

#include <stop_token>

namespace ry {

class SharedProperties;

/// What a `Worker` runs on its thread.
class WorkerProgram {
public:
    /// All that a program has of the world outside.
    struct Context {
        SharedProperties& properties;
        /// Requested when the worker is terminated. The program then returns soon and leaves nothing half written.
        std::stop_token stop;
        /// Whether it may use the application's files and network.
        bool hasAppPrivileges = false;
    };

    virtual ~WorkerProgram() = default;
    virtual void run(const Context& context) = 0;
};

} // namespace ry
