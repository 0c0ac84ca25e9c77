#pragma once

#include "ryCommonLibrary/tools/XMLListener.h"

namespace ry {

/// Lets any number of listeners share the one subscription that a node has. For the user-interface thread only.
///
/// The listeners of a node are called newest first. One that is added during a delivery is not called for that change,
/// and one that is removed is not called any more.
class XMLMultipleNotifier {
public:
    /// Watching a node again with the same listener changes nothing, and neither does watching a null node.
    static void watchXML(const XML& node, XMLListener* listener);
    static void unwatchXML(const XML& node, XMLListener* listener);

    /// Makes every reference of every dynamic string walk its path again, from this root.
    static void resetDataNodes(const XML& root);

    /// How many watches all listeners hold, for finding leaks.
    static int watchCount();
};

} // namespace ry
