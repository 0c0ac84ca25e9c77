/*
 * Runs one job on request: it gathers numbered arguments until the start message, closes the
 * input, performs the job and reports the outcome. The messages carry only names, while argument
 * values and error details travel through the shared properties. When no start message arrives,
 * nothing is performed or reported.
 */
#include "CommonWorkers/JobProgram.h"

#include "CommonWorkers/WorkerProtocol.h"

namespace ry {
namespace {

constexpr int maxArguments = 64;

/// None when the worker is ended before it is told to start.
std::optional<QVariantList> awaitArguments(MessageChannel& input, const WorkerProgram::Context& context)
{
    QVariantList arguments;
    while (const std::optional<QString> message = input.receive(context.stop)) {
        if (*message == protocol::start)
            return arguments;

        bool numbered = false;
        const int index = message->mid(protocol::property.size()).toInt(&numbered);
        if (message->startsWith(protocol::property) && numbered && index >= 0 && index < maxArguments) {
            // Arguments may come in any order, and the list only grows: index 2 first makes three
            // entries, with 0 and 1 invalid until their own messages come.
            arguments.resize(std::max<qsizetype>(arguments.size(), index + 1));
            arguments[index] = context.properties.get(*message);
        }
    }
    return {};
}

void report(const Status& outcome, SharedProperties& properties)
{
    const auto output = protocol::channel(properties, protocol::output);
    if (!output)
        return;
    // The details are set before the message goes out, so that whoever receives it finds them in
    // place.
    if (!outcome) {
        properties.set(protocol::error, outcome.error());
        properties.set(protocol::remedy, outcome.failure().remedy);
        properties.set(protocol::errorCode, outcome.failure().code);
    }
    output->send(outcome ? protocol::ready : protocol::error);
    output->close();
}

} // namespace

void JobProgram::run(const Context& context)
{
    const auto input = protocol::channel(context.properties, protocol::input);
    const std::optional<QVariantList> arguments = input ? awaitArguments(*input, context) : std::nullopt;
    if (!arguments)
        return;
    input->close();

    if (context.hasAppPrivileges)
        report(perform(*arguments, context.stop), context.properties);
    else
        report(Failure{QStringLiteral("The worker may not use the application's files")}, context.properties);
}

} // namespace ry
