#pragma once

#include <QString>

#include <memory>

namespace ry {

class IWorker_iOS;
class WorkerProgram;

/// The workers that the application carries, by name. Each lookup gives a fresh instance, or null for an unknown name.
class Workers {
public:
    static constexpr QLatin1String imageConverter{"RyWorkerImageConverter"};
    static constexpr QLatin1String unzipper{"RyWorkerUnzipper"};
    /// Follows a worker's name in the entry of its in-process form.
    static constexpr QLatin1String inProcessSuffix{"_iOS"};

    static std::unique_ptr<WorkerProgram> program(const QString& entry);
    static std::unique_ptr<IWorker_iOS> inProcess(const QString& entry);
};

} // namespace ry
