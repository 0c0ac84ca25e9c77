#pragma once

#include "ryPlatform/xml/XMLChange.h"

#include <QVarLengthArray>

#include <cstdint>

namespace ry {

/// Hears of changes to the nodes that it watches through `XMLMultipleNotifier`. Its watches end when it is deleted.
class XMLListener {
public:
    XMLListener() = default;
    XMLListener(const XMLListener&) = delete;
    XMLListener& operator=(const XMLListener&) = delete;
    virtual ~XMLListener();

    /// Called from inside the operation that changed a watched node or anything below it. It may change nodes, watch
    /// and unwatch, and delete any listener, this one included.
    virtual void xmlNotification(const XMLChange& change) = 0;

private:
    friend class XMLMultipleNotifier;

    /// Called by a reset. Only the references of dynamic strings heed it.
    virtual void reconnect(const XML& /*root*/) {}

    struct Watch {
        XML node;
        std::uint64_t serial; ///< This listener's place in the node's list.
    };
    QVarLengthArray<Watch, 1> _watches;
};

} // namespace ry
