#pragma once

#include <concepts>
#include <memory>
#include <typeinfo>

namespace ry {

/// Refers to a class that derives from `Base` and is constructed without arguments, or to none. It is a cheap value.
template<typename Base>
class Class {
public:
    Class() = default;

    template<std::derived_from<Base> Derived>
    static Class of()
    {
        static constexpr Operations operations{
            &typeid(Derived),
            []() -> Base* { return new Derived; },
            [](const Base* object) { return dynamic_cast<const Derived*>(object) != nullptr; },
        };
        return Class(&operations);
    }

    explicit operator bool() const { return _operations != nullptr; }
    bool operator==(const Class& other) const { return type() == other.type(); }

    /// A new object of the class; null when this refers to none.
    std::unique_ptr<Base> create() const
    {
        return std::unique_ptr<Base>(_operations ? _operations->create() : nullptr);
    }

    /// Whether the object is of this class or of one derived from it.
    bool isInstance(const Base* object) const { return _operations && _operations->isInstance(object); }
    /// Whether the object is of exactly this class.
    bool isClassOf(const Base* object) const { return object && typeid(*object) == type(); }

private:
    struct Operations {
        const std::type_info* type;
        Base* (*create)();
        bool (*isInstance)(const Base*);
    };

    explicit Class(const Operations* operations)
        : _operations(operations)
    {
    }

    const std::type_info& type() const { return _operations ? *_operations->type : typeid(void); }

    const Operations* _operations = nullptr;
};

} // namespace ry
