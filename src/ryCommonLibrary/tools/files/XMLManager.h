#pragma once

#include "ryPlatform/xml/XML.h"

namespace ry {

/// Reads a whole file as XML.
class XMLManager {
public:
    /// The code of a failure of `getXML` for a file that was read and is no XML that can be used, as against one that
    /// could not be read.
    static constexpr int malformedCode = 1;

    /// The root element of a file at a `storage:` or `file:` URL or a native path, read in the encoding that its XML
    /// declaration or byte-order mark names, and as UTF-8 without either. The null handle when the file does not exist;
    /// a failure when it cannot be read, is not well-formed or names an encoding that is not known (`malformedCode`).
    static Result<XML> getXML(const QString& path);
};

} // namespace ry
