#include "ryCommonLibrary/tools/files/JSONManager.h"

#include "ryPlatform/files/Storage.h"
#include "ryPlatform/text/Encodings.h"

namespace ry {

Result<std::optional<QString>> JSONManager::getJSONasString(const QString& path)
{
    const Result<std::optional<QByteArray>> bytes = storage::readIfPresent(path);
    if (!bytes)
        return bytes.failure();
    if (!*bytes)
        return {};
    return std::optional(decodeText(**bytes));
}

} // namespace ry
