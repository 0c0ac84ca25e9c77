#include "ryPlatform/device/DesktopServices.h"

#include "ryPlatform/Trace.h"

#include <QQmlComponent>
#include <QQmlEngine>

namespace ry {

QObject* createDesktopService(const QByteArray& module, const QByteArray& type, QObject* parent)
{
    auto engine = std::make_unique<QQmlEngine>();
    QQmlComponent component(engine.get());
    component.setData("import " + module + '\n' + type + " {}", {});
    QObject* service = component.beginCreate(engine->rootContext());
    if (!service) {
        trace(component.errorString());
        return nullptr;
    }

    // A dialog looks for its window among its parents as it is completed. Children are deleted in order, so the
    // engine outlives what it made.
    service->setParent(parent);
    component.completeCreate();
    engine.release()->setParent(parent);
    return service;
}

} // namespace ry
