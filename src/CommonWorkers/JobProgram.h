#pragma once

#include "ryPlatform/Result.h"
#include "ryPlatform/threads/WorkerProgram.h"

#include <QVariantList>

namespace ry {

/// The worker's side of the protocol, for a program that does one job on files. It collects the arguments, does the
/// job and reports either way. Without an input channel it does nothing at all.
class JobProgram : public WorkerProgram {
public:
    void run(const Context& context) final;

private:
    virtual Status perform(const QVariantList& arguments, const std::stop_token& stop) = 0;
};

} // namespace ry
