#pragma once

#include "ryPlatform/classes/Class.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <any>

namespace ry {

/// Finds classes and theme holders by qualified name, such as "ryDynamicSkins.Default.skinClasses::RyButtonSkin".
/// The application fills it at start, and each loaded package adds its own entries. For the user-interface thread.
class ClassRegistry {
public:
    static ClassRegistry& instance();

    /// Registers `Derived` for those who ask for a `Base` of that name. A later entry replaces an earlier one.
    template<typename Base, typename Derived>
    void add(const QString& name)
    {
        addValue(name, Class<Base>::template of<Derived>());
    }

    /// None when the name is unknown or stands for something other than a `Base`.
    template<typename Base>
    Class<Base> find(const QString& name) const
    {
        const auto* found = findValue<Class<Base>>(name);
        return found ? *found : Class<Base>();
    }

    /// Registers an entry that is no C++ class: a theme's tables, or a factory with data of its own such as an icon's.
    template<typename Value>
    void addValue(const QString& name, Value value)
    {
        _entries.insert(name, std::move(value));
        _registrations.append(name);
    }

    /// Null when the name is unknown or stands for something other than a `Value`. Valid until the next entry is added.
    template<typename Value>
    const Value* findValue(const QString& name) const
    {
        const auto entry = _entries.constFind(name);
        return entry == _entries.cend() ? nullptr : std::any_cast<Value>(&*entry);
    }

    bool contains(const QString& name) const { return _entries.contains(name); }
    /// The name of each entry as it was added, an entry that replaced another included; the part after a former size
    /// is what has been added since.
    const QStringList& registrations() const { return _registrations; }

private:
    QHash<QString, std::any> _entries;
    QStringList _registrations;
};

} // namespace ry
