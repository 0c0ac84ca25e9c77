#pragma once

#include "ryCommonLibrary/tools/files/PackageLoader.h"
#include "ryPlatform/classes/ClassRegistry.h"
#include "ryPlatform/device/Device.h"
#include "ryPlatform/events/Outcome.h"

#include <optional>

namespace ry {

/// Loads one class, registered as a `Base`, from a signed package. On iOS the class is taken from the application
/// itself and no package is read.
template<typename Base>
class ClassLoader : public virtual EventDispatcher {
public:
    ClassLoader(const QString& path, QString className)
        : _className(std::move(className))
    {
        if (Device::current().isIOS())
            lookUp();
        else
            listenForOutcome(_package.emplace(path), this, &ClassLoader::finish);
    }

    /// Ends in `complete` or `ErrorEvent::ERROR`: at once on iOS, from the event loop elsewhere.
    void load()
    {
        if (_package)
            _package->load();
        else
            finish({});
    }

    /// None until the class is found.
    Class<Base> loadedClass() const { return _loadedClass; }

private:
    bool lookUp()
    {
        _loadedClass = ClassRegistry::instance().find<Base>(_className);
        return bool(_loadedClass);
    }

    void finish(const Status& loaded)
    {
        if (loaded && !lookUp())
            dispatchEvent(ErrorEvent(QStringLiteral("The class %1 is not defined").arg(_className)));
        else
            dispatchOutcome(*this, loaded);
    }

    QString _className;
    std::optional<PackageLoader> _package;
    Class<Base> _loadedClass;
};

} // namespace ry
