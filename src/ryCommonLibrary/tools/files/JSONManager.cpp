#include "ryCommonLibrary/tools/files/JSONManager.h"

#include "ryPlatform/files/Files.h"
#include "ryPlatform/files/Storage.h"
#include "ryPlatform/text/Encodings.h"

#include <QFile>

namespace ry {

Result<std::optional<QString>> JSONManager::getJSONasString(const QString& path)
{
    const Result<QString> nativePath = storage::resolve(path);
    if (!nativePath)
        return nativePath.failure();
    if (!QFile::exists(*nativePath))
        return {};

    const Result<QByteArray> bytes = files::read(*nativePath);
    if (!bytes)
        return bytes.failure();
    return std::optional(decodeText(*bytes));
}

} // namespace ry
