/*
 * Finds workers by comparing names, with one lookup for background programs and one for in-process
 * forms, so a worker that is to run in both ways needs an entry in each.
 */
#include "ryCommonLibrary/tools/workers/Workers.h"

#include "CommonWorkers/RyWorkerImageConverter.h"
#include "CommonWorkers/RyWorkerUnzipper.h"
#include "ryCommonLibrary/tools/workers/RyWorkerIOSImageConverter.h"
#include "ryCommonLibrary/tools/workers/RyWorkerIOSUnzipper.h"

namespace ry {

std::unique_ptr<WorkerProgram> Workers::program(const QString& entry)
{
    if (entry == imageConverter)
        return std::make_unique<RyWorkerImageConverter>();
    if (entry == unzipper)
        return std::make_unique<RyWorkerUnzipper>();
    return nullptr;
}

std::unique_ptr<IWorker_iOS> Workers::inProcess(const QString& entry)
{
    // Only the name with its suffix matches, such as "RyWorkerUnzipper_iOS"; the bare
    // "RyWorkerUnzipper" gives null.
    if (entry == QString(imageConverter) + inProcessSuffix)
        return std::make_unique<RyWorkerIOSImageConverter>();
    if (entry == QString(unzipper) + inProcessSuffix)
        return std::make_unique<RyWorkerIOSUnzipper>();
    return nullptr;
}

} // namespace ry
