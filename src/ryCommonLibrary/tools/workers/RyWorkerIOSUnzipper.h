#pragma once

#include "CommonWorkers/RyWorkerUnzipper.h"
#include "ryCommonLibrary/tools/workers/InProcessWorker.h"

namespace ry {

/// The in-process form of `RyWorkerUnzipper`.
class RyWorkerIOSUnzipper : public InProcessWorker {
    Status perform(const QVariantList& arguments) override { return RyWorkerUnzipper::unzip(arguments); }
};

} // namespace ry
