#include "ryToolkit/qml/QmlItem.h"

#include "ryPlatform/Trace.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalMapper>

namespace ry {
namespace {

/// Starts with the first item that needs it, and ends with the application object.
class Compiler : public QQmlEngine {
public:
    static Compiler& instance()
    {
        static QPointer<Compiler> compiler;
        if (!compiler)
            compiler = new Compiler(QCoreApplication::instance());
        return *compiler;
    }

    ~Compiler() override { qDeleteAll(_components); }

    QQmlComponent& componentFor(const QByteArray& source)
    {
        QQmlComponent*& component = _components[source];
        if (!component) {
            component = new QQmlComponent(this);
            // A layer makes its effect in the component's own context.
            setContextForObject(component, rootContext());
            component->setData(source, QUrl(QString("qrc:/ryToolkit/Item%1.qml").arg(_components.size())));
            if (!component->isReady())
                trace("A Qt Quick item is not available: " + component->errorString());
        }
        return *component;
    }

private:
    using QQmlEngine::QQmlEngine;

    QHash<QByteArray, QQmlComponent*> _components;
};

} // namespace

QQmlComponent& qmlComponent(const QByteArray& source)
{
    return Compiler::instance().componentFor(source);
}

QmlItem::QmlItem(const QByteArray& source, QQuickItem* parent)
{
    QQmlComponent& component = qmlComponent(source);
    std::unique_ptr<QObject> made(component.isReady() ? component.create() : nullptr);
    _item.reset(qobject_cast<QQuickItem*>(made.get()) ? static_cast<QQuickItem*>(made.release()) : new QQuickItem);
    _item->setParentItem(parent);
}

QmlItem::~QmlItem() = default;

QVariant QmlItem::get(const char* property) const
{
    return _item->property(property);
}

void QmlItem::set(const char* property, const QVariant& value)
{
    _item->setProperty(property, value);
}

std::unique_ptr<QObject> QmlItem::onSignal(const char* signal, std::function<void()> function) const
{
    // The item's class is private, so its signals are known by name only, and those reach a lambda through a mapper.
    auto mapper = std::make_unique<QSignalMapper>();
    mapper->setMapping(_item.get(), 0);
    QObject::connect(_item.get(), signal, mapper.get(), SLOT(map()));
    QObject::connect(mapper.get(), &QSignalMapper::mappedInt, std::move(function));
    return mapper;
}

} // namespace ry
