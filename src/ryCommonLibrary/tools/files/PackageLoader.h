#pragma once

#include "ryPlatform/Result.h"
#include "ryPlatform/classes/Package.h"
#include "ryPlatform/events/EventDispatcher.h"

#include <QFuture>

namespace ry {

/// Brings the entries of a package into the class registry, once its signature has been verified. This is the only way
/// by which downloaded code gets to run.
class PackageLoader : public virtual EventDispatcher {
public:
    /// The path is a `storage:` or `file:` URL or a native path.
    explicit PackageLoader(QString path);
    ~PackageLoader() override;

    /// `complete` or `ErrorEvent::ERROR` follows from the event loop. A failure is traced as well.
    void load();
    /// The names under which the package added its entries, once it is loaded.
    const QStringList& registered() const { return _registered; }

private:
    void finish(Status loaded);

    QString _path;
    QStringList _registered;
    QFuture<Result<package::VerifiedLibrary>> _verified;
};

} // namespace ry
