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

private:
    friend class EventDispatcher;
    struct Links;

    Links& links() const;

    mutable std::shared_ptr<Links> _links; ///< Made on first use, since most objects are never tracked.
};

} // namespace ry
