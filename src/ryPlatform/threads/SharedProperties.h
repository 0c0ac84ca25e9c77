#pragma once

#include <QHash>
#include <QVariant>

#include <mutex>

namespace ry {

/// Named values that a worker and the user-interface thread both set and read. Each side gets a copy.
class SharedProperties {
public:
    void set(const QString& name, const QVariant& value)
    {
        const std::scoped_lock lock(_mutex);
        _values.insert(name, value);
    }

    /// Invalid when nobody has set it.
    QVariant get(const QString& name) const
    {
        const std::scoped_lock lock(_mutex);
        return _values.value(name);
    }

private:
    mutable std::mutex _mutex;
    QHash<QString, QVariant> _values;
};

} // namespace ry
