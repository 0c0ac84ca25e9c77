#pragma once

#include "ryPlatform/xml/XML.h"

namespace ry {

/// A typed view over one node of the data layer. It caches nothing: each read and each write goes to the node.
class IDataStructure {
public:
    virtual ~IDataStructure() = default;

    virtual XML xml() const = 0;
    virtual void setXml(const XML& node) = 0;

    virtual QString value() const = 0;
    /// Writes the child `label`.
    virtual void setLabel(const QString& label) = 0;
};

} // namespace ry
