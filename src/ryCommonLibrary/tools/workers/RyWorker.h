#pragma once

#include "ryPlatform/Result.h"
#include "ryPlatform/events/EventDispatcher.h"

#include <QVariantList>

namespace ry {

class IWorker_iOS;
class MessageChannel;
class Worker;
class WorkerProgram;

/// Runs one job: on a thread of its own or, on iOS, in-process. The job ends in `complete` or in `ErrorEvent::ERROR`,
/// always from the event loop. Deleting the object stops the job without waiting for it, and a listener may do so.
class RyWorker : public virtual EventDispatcher {
public:
    /// `workerClass` is one of the names in `Workers`. Without the privileges a background worker may not touch files.
    RyWorker(const QString& workerClass, bool giveAppPrivileges);
    /// Runs a program that is not in the registry, in the background on every platform.
    RyWorker(std::unique_ptr<WorkerProgram> program, bool giveAppPrivileges);
    ~RyWorker() override;

    /// Each worker's header lists its arguments. Only the first call counts.
    void start(const QVariantList& inputProperties);
    /// What a background worker has reported, in order.
    const QVariantList& result() const { return _result; }

    /// Stops a background worker, which then reports nothing. It does nothing to one that runs in-process.
    void destroy();

private:
    void createWorker(std::unique_ptr<WorkerProgram> program, bool giveAppPrivileges);
    void sendArguments();
    void receive(const QString& message);
    void finish(const Status& outcome);

    QString _workerClass;
    std::unique_ptr<IWorker_iOS> _inProcess;
    std::unique_ptr<Worker> _worker;
    std::shared_ptr<MessageChannel> _input;
    std::shared_ptr<MessageChannel> _output;
    QVariantList _properties;
    QVariantList _result;
    bool _started = false;
};

} // namespace ry
