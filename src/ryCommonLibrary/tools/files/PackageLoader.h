#pragma once

#include "ryPlatform/Result.h"
#include "ryPlatform/events/EventDispatcher.h"

namespace ry {

class ZipLoader;

/// Brings the entries of a package into the class registry, once its signature has been verified. This is the only way
/// by which downloaded code gets to run.
class PackageLoader : public virtual EventDispatcher {
public:
    /// The path is a `storage:` or `file:` URL or a native path.
    explicit PackageLoader(QString path);
    ~PackageLoader() override;

    /// `complete` or `ErrorEvent::ERROR` follows from the event loop. A failure is traced as well.
    void load();

private:
    void archiveRead(const Status& outcome);

    QString _path;
    std::unique_ptr<ZipLoader> _zipLoader;
};

} // namespace ry
