#include "ryCommonLibrary/tools/files/XMLManager.h"

#include "ryCommonLibrary/tools/files/JSONManager.h"

namespace ry {

Result<XML> XMLManager::getXML(const QString& path)
{
    const auto read = JSONManager::getJSONasString(path);
    if (!read)
        return read.failure();
    const std::optional<QString>& text = *read;
    if (!text)
        return XML();

    Result<XML> root = XML::parse(*text);
    if (!root)
        return Failure{path + ": " + root.error()};
    return root;
}

} // namespace ry
