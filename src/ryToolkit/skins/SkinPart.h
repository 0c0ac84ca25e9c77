#pragma once

#include "ryToolkit/display/DisplayObject.h"

namespace ry {

class Skinnable;

enum PartNeed : bool { Optional, Required };

/// Something that a component looks for in its skin, by id. It is a member of that component.
class Part {
public:
    Part(const Part&) = delete;
    Part& operator=(const Part&) = delete;

    /// For telling parts apart in `partAdded`.
    bool is(const Part& other) const { return this == &other; }
    std::string_view id() const { return _id; }
    /// Null while the skin has no such element, and for a factory.
    DisplayObject* element() const { return _element; }
    /// Forgets what was bound, without telling the component.
    void reset();

protected:
    using Accepts = bool (*)(const DisplayObject*);
    using Factory = std::function<std::unique_ptr<DisplayObject>()>;

    /// A part without `accepts` is a factory.
    Part(Skinnable* host, const char* id, PartNeed need, Accepts accepts);
    ~Part() = default;

    const Factory* factory() const { return _factory; }

private:
    friend class Skinnable;

    bool isBound() const { return _element || _factory; }

    const char* _id;
    Accepts _accepts;
    Part* _previous;
    Weak<DisplayObject> _element;
    const Factory* _factory = nullptr;
    PartNeed _need;
};

/// An element of the skin. It reads like a pointer, which is null while there is no skin or the skin has no such `T`.
template<typename T>
class SkinPart : public Part {
public:
    SkinPart(Skinnable* host, const char* id, PartNeed need = Optional)
        : Part(host, id, need, [](const DisplayObject* element) { return dynamic_cast<const T*>(element) != nullptr; })
    {
    }

    T* get() const { return static_cast<T*>(element()); }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }
};

/// A way to make elements that the skin offers through `Skin::addFactory`.
template<typename T>
class SkinFactory : public Part {
public:
    SkinFactory(Skinnable* host, const char* id, PartNeed need = Optional)
        : Part(host, id, need, nullptr)
    {
    }

    explicit operator bool() const { return factory() != nullptr; }

    /// Null when the skin has no such factory, or one that makes no `T`.
    std::unique_ptr<T> create() const
    {
        std::unique_ptr<DisplayObject> made = factory() ? (*factory())() : nullptr;
        return std::unique_ptr<T>(dynamic_cast<T*>(made.get()) ? static_cast<T*>(made.release()) : nullptr);
    }
};

} // namespace ry
