#include "ryCommonLibrary/tools/files/XMLManager.h"

#include "ryPlatform/files/Storage.h"

namespace ry {

Result<XML> XMLManager::getXML(const QString& path)
{
    const Result<std::optional<QByteArray>> bytes = storage::readIfPresent(path);
    if (!bytes)
        return bytes.failure();
    if (!*bytes)
        return XML();

    // As bytes, so that the parser reads them in the encoding that the document declares.
    Result<XML> root = XML::parse(**bytes);
    if (!root)
        return Failure{.text = path + ": " + root.error(), .code = malformedCode};
    return root;
}

} // namespace ry
