#pragma once

#include <memory>

namespace ry {

/// Points at a `Trackable` without owning it and turns null when it is deleted. Unlike `QPointer` it also serves
/// interfaces and objects that are no QObjects.
template<typename T>
class Weak {
public:
    Weak() = default;
    Weak(T* object)
        : _object(object)
    {
        if (object)
            _lifetime = object->lifetime();
    }

    T* get() const { return _lifetime.expired() ? nullptr : _object; }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }

private:
    T* _object = nullptr;
    std::weak_ptr<void> _lifetime;
};

} // namespace ry
