#pragma once

#include <QVariant>

#include <functional>
#include <memory>

class QQmlComponent;
class QQuickItem;

namespace ry {

/// The one place where QML is compiled. Each source text is compiled once; a fault in it is traced and gives a
/// component that is not ready.
QQmlComponent& qmlComponent(const QByteArray& source);

/// Owns a Qt Quick item of a type that only QML can make. Typed adapters derive from it, and an element makes its
/// adapter in `draw`, since making one takes some tens of microseconds.
class QmlItem {
public:
    QmlItem(const QmlItem&) = delete;
    QmlItem& operator=(const QmlItem&) = delete;

    QQuickItem& item() const { return *_item; }

protected:
    /// The source holds its imports and one root item. When it cannot be made, an empty item stands in.
    explicit QmlItem(const QByteArray& source, QQuickItem* parent = nullptr);
    ~QmlItem();

    QVariant get(const char* property) const;
    void set(const char* property, const QVariant& value);
    /// Calls the function for a signal, given as `SIGNAL(...)`, for as long as the result lives.
    [[nodiscard]] std::unique_ptr<QObject> onSignal(const char* signal, std::function<void()> function) const;

private:
    std::unique_ptr<QQuickItem> _item;
};

} // namespace ry
