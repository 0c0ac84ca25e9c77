#include "CommonWorkers/WorkerProtocol.h"
#include "ryCommonLibrary/tools/workers/Workers.h"
#include "ryPlatform/threads/WorkerProgram.h"
#include "workers/BothForms.h"

#include <atomic>
#include <thread>

namespace ry::test {
namespace {

/// Reports its thread and all that it is sent as results, and is ready after "start".
class Echo : public WorkerProgram {
    void run(const Context& context) override
    {
        const auto input = protocol::channel(context.properties, "input");
        const auto output = protocol::channel(context.properties, "output");
        int count = 0;
        const auto report = [&](const QVariant& value) {
            const QString name = "output" + QString::number(count++);
            context.properties.set(name, value);
            output->send(name);
        };

        report(std::this_thread::get_id() == _creator ? "same thread" : "own thread");
        while (const auto message = input->receive(context.stop)) {
            report(*message + '=' + context.properties.get(*message).toString());
            output->send(*message == "start" ? "ready" : "chatter");
        }
    }

    std::thread::id _creator = std::this_thread::get_id();
};

/// Says that it is ready, and then ends only once it is both stopped and released.
class Slow : public WorkerProgram {
public:
    struct Signals {
        std::atomic_bool sent, stopped, released;
    };
    std::shared_ptr<Signals> flags = std::make_shared<Signals>();

private:
    void run(const Context& context) override
    {
        protocol::channel(context.properties, "output")->send("ready");
        flags->sent = true;
        flags->sent.notify_all();
        std::make_shared<MessageChannel>()->receive(context.stop);
        flags->stopped = true;
        flags->released.wait(false);
    }
};

TEST(RyWorker, SendsItsArgumentsInOrderAndCollectsTheResults)
{
    RyWorker first(std::make_unique<Echo>(), true);
    RyWorker second(std::make_unique<Echo>(), true);
    Outcome firstOutcome(first);
    Outcome secondOutcome(second);
    first.start({"a", 7});
    second.start({"b"});

    ASSERT_EQ(firstOutcome.next(), "complete");
    ASSERT_EQ(secondOutcome.next(), "complete");
    EXPECT_EQ(first.result(), (QVariantList{"own thread", "property0=a", "property1=7", "start="}));
    EXPECT_EQ(second.result(), (QVariantList{"own thread", "property0=b", "start="}));
}

TEST(RyWorker, GoingAwayStopsTheJobWithoutWaitingAndWithoutAReport)
{
    for (const bool deleted : {false, true}) {
        auto program = std::make_unique<Slow>();
        const auto flags = program->flags;
        auto worker = std::make_unique<RyWorker>(std::move(program), true);
        const Outcome outcome(*worker);
        worker->start({});
        flags->sent.wait(false);

        if (deleted)
            worker.reset();
        else
            worker->destroy();
        EXPECT_TRUE(waitUntil([&] { return flags->stopped.load(); }));
        processEvents();
        EXPECT_FALSE(outcome.pending());
        flags->released = true;
        flags->released.notify_all();
    }
}

TEST(RyWorker, AProgramThatWasNotStartedAsAWorkerStaysIdle)
{
    SharedProperties properties;
    const auto output = std::make_shared<MessageChannel>();
    properties.set("output", QVariant::fromValue(output));

    Workers::program(Workers::unzipper)->run({properties, {}, true});
    output->close();
    EXPECT_EQ(output->receive({}), std::nullopt);
}

TEST(RyWorker, AJobThatCannotRunEndsInAnError)
{
    EXPECT_THAT(runJob("RyWorkerToaster", {}), Mentions("no worker \"RyWorkerToaster\""));
    EXPECT_THAT(runJob(Workers::unzipper, {"/a.zip", "/b"}, false), Mentions("may not use"));
    EXPECT_THAT(runJob(Workers::unzipper, {}), Mentions("No folder"));
}

TEST(RyWorker, DestroyLeavesAnInProcessJobRunning)
{
    const ScriptedDevice device("IOS");
    RyWorker worker(Workers::unzipper, true);
    Outcome outcome(worker);
    worker.start({});
    worker.destroy();
    EXPECT_THAT(outcome.next(), Mentions("No folder"));
}

} // namespace
} // namespace ry::test
