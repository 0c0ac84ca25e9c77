#include "ryCommonLibrary/tools/files/JSONManager.h"

#include "ryPlatform/files/Files.h"
#include "ryPlatform/files/Storage.h"

#include <QFile>
#include <QStringDecoder>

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
    QStringDecoder decode(QStringConverter::encodingForData(*bytes).value_or(QStringConverter::Utf8));
    return std::optional<QString>(decode(*bytes));
}

} // namespace ry
