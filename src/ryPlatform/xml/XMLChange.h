#pragma once

#include "ryPlatform/xml/XML.h"

namespace ry {

/// Tells a subscriber what has just happened to an element.
struct XMLChange {
    enum class Type {
        TextSet, ///< The content became the text `value`, perhaps the same again; `detail` is the text before.
        NodeAdded, ///< A child named `value` was added.
        NodeRemoved, ///< A child named `value` was taken out.
        AttributeSet, ///< The attribute named `detail` was added or changed, and is now `value`.
        AttributeRemoved, ///< The attribute named `detail` was removed.
        NameSet, ///< The name became `value`; `detail` is the name before.
    };

    /// The element that the subscriber watches: the target or one of its ancestors.
    XML currentTarget;
    Type type;
    /// The element that changed. When a child comes or goes, that is the parent.
    XML target;
    QString value;
    QString detail;
    /// For a text: it took the place of child elements.
    bool dropsChildren = false;
};

} // namespace ry
