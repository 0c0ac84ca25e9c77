#pragma once

#include "ryPlatform/xml/XML.h"

namespace ry {

/// Reads a whole file as XML.
class XMLManager {
public:
    /// The root element of a file that is read as `JSONManager` reads it. The null handle when the file does not exist;
    /// a failure when it cannot be read or is not well-formed.
    static Result<XML> getXML(const QString& path);
};

} // namespace ry
