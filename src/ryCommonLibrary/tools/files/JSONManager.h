#pragma once

#include "ryPlatform/Result.h"

#include <optional>

namespace ry {

/// Reads a whole file as text.
class JSONManager {
public:
    /// The path is a `storage:` or `file:` URL or a native path. The text is UTF-8 unless a byte-order mark, which is
    /// left out, says otherwise. None when the file does not exist; a failure when it does and cannot be read.
    static Result<std::optional<QString>> getJSONasString(const QString& path);
};

} // namespace ry
