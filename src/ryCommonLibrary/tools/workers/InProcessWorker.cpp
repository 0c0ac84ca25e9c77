/*
 * Runs the job from the event loop, handing over the stored arguments, and reports its status as
 * an event.
 */
#include "ryCommonLibrary/tools/workers/InProcessWorker.h"

#include "ryPlatform/events/CallLater.h"
#include "ryPlatform/events/Outcome.h"

namespace ry {

void InProcessWorker::start()
{
    callLater(this, [this] { dispatchOutcome(*this, perform(std::exchange(_properties, {}))); });
}

} // namespace ry
