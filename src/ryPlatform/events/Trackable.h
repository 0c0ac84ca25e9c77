#pragma once

#include <memory>

namespace ry {

/// An object whose end others can notice: listeners end with their receiver, and `Weak` pointers turn null.
///
/// Inherit it virtually, and after any QObject base, so that the object counts as gone before Qt deletes its children.
/// An object is tracked on one thread only.
class Trackable {
public:
    Trackable();
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    virtual ~Trackable();

    /// Expires when this object is deleted.
    std::weak_ptr<void> lifetime() const;

    /// Removes every listener that this object is the receiver of, from every dispatcher.
    void stopListening();

    /// How many such objects live, for finding leaks.
    static int liveCount();

    /// Tells a caller whether the object is still there after calls that may have deleted it. Unlike a `Weak`, which
    /// makes the object keep a block of its own, it allocates nothing, but lives on the stack only:
    ///
    ///     const Trackable::Alive alive(*this);
    ///     notifyOthers();
    ///     if (!alive)
    ///         return;
    class Alive {
    public:
        explicit Alive(const Trackable& object);
        Alive(const Alive&) = delete;
        Alive& operator=(const Alive&) = delete;
        ~Alive();

        explicit operator bool() const { return _object != nullptr; }

    private:
        friend class Trackable;

        const Trackable* _object;
        Alive* _outer;
    };

private:
    friend class EventDispatcher;
    struct Links;

    Links& links() const;

    mutable std::shared_ptr<Links> _links; ///< Made on first use, since most objects are never tracked.
    mutable Alive* _alive = nullptr; ///< The innermost of those that watch this object.
};

} // namespace ry
