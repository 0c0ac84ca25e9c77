/*
 * Drives one job, either over two message channels to a background worker or through the listeners
 * of an in-process one. In the background case the channels are placed in the shared properties
 * first, the arguments follow once the worker runs, and its messages are gathered until one of
 * them ends the job. Values travel in the shared properties, and the channels carry their names. A
 * reported ending passes through finish, which then tears the worker down.
 */
#include "ryCommonLibrary/tools/workers/RyWorker.h"

#include "CommonWorkers/WorkerProtocol.h"
#include "ryCommonLibrary/tools/workers/IWorker_iOS.h"
#include "ryCommonLibrary/tools/workers/Workers.h"
#include "ryPlatform/Trace.h"
#include "ryPlatform/device/Device.h"
#include "ryPlatform/events/CallLater.h"
#include "ryPlatform/events/Outcome.h"
#include "ryPlatform/threads/Worker.h"

namespace ry {

RyWorker::RyWorker(const QString& workerClass, bool giveAppPrivileges)
    : _workerClass(workerClass)
{
    if (Device::current().isIOS())
        _inProcess = Workers::inProcess(workerClass + Workers::inProcessSuffix);
    else
        createWorker(Workers::program(workerClass), giveAppPrivileges);
}

RyWorker::RyWorker(std::unique_ptr<WorkerProgram> program, bool giveAppPrivileges)
{
    createWorker(std::move(program), giveAppPrivileges);
}

RyWorker::~RyWorker()
{
    destroy();
}

void RyWorker::createWorker(std::unique_ptr<WorkerProgram> program, bool giveAppPrivileges)
{
    // With no program `_worker` stays null, and start later reports the missing worker as a
    // failure.
    if (!program)
        return;
    _worker = std::make_unique<Worker>(std::move(program), giveAppPrivileges);
    _worker->addEventListener(Worker::WORKER_STATE, this, &RyWorker::sendArguments);

    _output = std::make_shared<MessageChannel>();
    _output->subscribe(this, [this](const QString& message) { receive(message); });
    _worker->sharedProperties().set(protocol::output, QVariant::fromValue(_output));
    _input = std::make_shared<MessageChannel>();
    _worker->sharedProperties().set(protocol::input, QVariant::fromValue(_input));
}

void RyWorker::start(const QVariantList& inputProperties)
{
    if (std::exchange(_started, true))
        return;

    if (_worker) {
        // Kept until the worker reports that it is running, when sendArguments passes them on.
        _properties = inputProperties;
        _worker->start();
    } else if (_inProcess) {
        listenForOutcome(*_inProcess, this, &RyWorker::finish);
        _inProcess->setProperties(inputProperties);
        _inProcess->start();
    } else {
        callLater(this, [this] { finish(Failure{QStringLiteral("There is no worker \"%1\"").arg(_workerClass)}); });
    }
}

void RyWorker::sendArguments()
{
    if (_worker->state() != Worker::State::Running)
        return;
    // Each value is stored before its name is sent, so the worker finds it when the message
    // arrives. Two arguments give the names protocol::property plus "0" and plus "1", and then
    // protocol::start.
    for (qsizetype index = 0; index < _properties.size(); ++index) {
        const QString name = protocol::property + QString::number(index);
        _worker->sharedProperties().set(name, _properties[index]);
        _input->send(name);
    }
    _properties.clear();
    _input->send(protocol::start);
}

void RyWorker::receive(const QString& message)
{
    // An output message is itself the key of the shared property that holds the value. Messages of
    // an unknown kind are ignored.
    if (message.startsWith(protocol::output))
        _result.append(_worker->sharedProperties().get(message));
    else if (message == protocol::ready)
        finish({});
    else if (message == protocol::error)
        finish(Failure{.text = _worker->sharedProperties().get(message).toString(),
                       .remedy = _worker->sharedProperties().get(protocol::remedy).toString(),
                       .code = _worker->sharedProperties().get(protocol::errorCode).toInt()});
}

void RyWorker::finish(const Status& outcome)
{
    if (!outcome)
        trace(_workerClass + ": " + outcome.error());
    // A listener may have deleted this object, in which case the destructor has already cleaned up
    // and no member may be touched.
    if (dispatchOutcome(*this, outcome))
        destroy();
}

void RyWorker::destroy()
{
    if (!_worker)
        return;
    // Makes a start after destroy do nothing. Without it, start would find no worker and report a
    // failure.
    _started = true;
    // Unsubscribing comes before the worker is terminated, so that nothing it still sends can
    // reach this object.
    _output->unsubscribe();
    _input->close();
    _output->close();
    _worker->removeEventListeners(this);
    _worker->terminate();
    _worker.reset();
}

} // namespace ry
