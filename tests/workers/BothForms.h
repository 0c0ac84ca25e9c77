#pragma once

#include "ryCommonLibrary/tools/workers/RyWorker.h"
#include "support/Mentions.h"
#include "support/Outcome.h"
#include "support/ScriptedDevice.h"

namespace ry::test {

/// Runs one job to its end and tells how it ended, as `Outcome` does.
inline QString runJob(const QString& workerClass, const QVariantList& arguments, bool giveAppPrivileges = true)
{
    RyWorker worker(workerClass, giveAppPrivileges);
    Outcome outcome(worker);
    worker.start(arguments);
    EXPECT_FALSE(outcome.pending()) << "A report comes from the event loop.";
    return outcome.next();
}

/// Runs a test with the background workers and again with the in-process ones.
class BothForms : public testing::TestWithParam<const char*> {
protected:
    ScriptedDevice device{GetParam()};
};

inline const auto platforms = testing::Values("AND", "IOS");

} // namespace ry::test
