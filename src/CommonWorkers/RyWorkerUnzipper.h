#pragma once

#include "CommonWorkers/JobProgram.h"

namespace ry {

/// Unpacks a zip archive into a folder, by the rules of `ZipArchive::extractTo`.
/// The arguments are the native paths of the archive and of the folder and, if need be, the names of `ProtectedNames`
/// that it leaves alone.
class RyWorkerUnzipper : public JobProgram {
public:
    /// The job itself, which the in-process form shares.
    static Status unzip(const QVariantList& arguments, const std::stop_token& stop = {});

private:
    Status perform(const QVariantList& arguments, const std::stop_token& stop) override;
};

} // namespace ry
