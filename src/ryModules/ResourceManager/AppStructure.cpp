/*
 * Reads the application structure from storage, checks that it is usable and answers questions
 * about it straight from the XML tree. load() tells a missing file from a broken one, and read()
 * folds both into an empty result. Nothing is cached beside the tree, so edits made by setServer()
 * and forget() show in later queries; they change the document in memory and do not write it back
 * to storage.
 */
#include "ryModules/ResourceManager/AppStructure.h"

#include "ryCommonLibrary/tools/files/XMLManager.h"
#include "ryCommonLibrary/tools/server/RyURLLoader.h"
#include "ryPlatform/Trace.h"
#include "ryPlatform/files/Storage.h"

#include <QFileInfo>

namespace ry {

Result<std::optional<AppStructure>> AppStructure::load(const QString& name)
{
    constexpr int broken = XMLManager::malformedCode;
    const qint64 bound = name == fileName ? maxCachedSize : maxFileSize;
    // The size is checked before parsing, so an oversized file never becomes a tree. A missing
    // file has size 0, passes, and is reported as absent further down.
    if (const qint64 size = QFileInfo(storage::path(name)).size(); size > bound)
        return Failure{.text = QStringLiteral("its %1 bytes are more than a structure may have").arg(size),
                       .code = broken};
    const Result<XML> root = XMLManager::getXML(storage::path(name));
    if (!root)
        return root.failure();
    if (!*root)
        return std::optional<AppStructure>();
    if (!AppStructure(*root).connection())
        return Failure{.text = "it has no resources/connection", .code = broken};
    return std::optional(AppStructure(*root));
}

std::optional<AppStructure> AppStructure::read(const QString& name)
{
    const Result<std::optional<AppStructure>> structure = load(name);
    if (structure)
        return *structure;
    trace(QStringLiteral("Ignoring %1: %2").arg(name, structure.error()));
    return {};
}

AppStructure::AppStructure(XML root)
    : _root(std::move(root))
{
}

void AppStructure::setServer(const QString& protocol, const QString& domain) const
{
    connection().setChildText("protocol", protocol);
    connection().setChildText("domain", domain);
}

void AppStructure::configureLoaders() const
{
    using namespace std::chrono;
    constexpr double longest = std::numeric_limits<int>::max();
    // A missing timeout reads as -1 and leaves the loaders' value alone, while 1.5 becomes 1500
    // ms. The cap keeps the conversion to whole milliseconds within range.
    if (const double timeout = connection().child("timeout").toNumber(-1); timeout >= 0)
        RyURLLoader::timeout = round<milliseconds>(duration<double>(std::min(timeout, longest)));
    // The current value serves as the default, so a structure without retries changes nothing.
    RyURLLoader::retries = connection().child("retries").toInt(RyURLLoader::retries);
}

QString AppStructure::storedName(const XML& category, const XML& resource)
{
    return category.name() + u'/' + category.attribute("prefix") + resource.name() + category.attribute("fileType");
}

// Compares names built by storedName(), so the argument must have the same form, category folder
// included. Only the first match is removed.
bool AppStructure::forget(const QString& storedName) const
{
    for (const XML& category : content().children()) {
        for (const XML& resource : category.children()) {
            if (AppStructure::storedName(category, resource) == storedName) {
                resource.remove();
                return true;
            }
        }
    }
    return false;
}

int AppStructure::daysToKeepOldFiles() const
{
    constexpr int usualDays = 14;
    const XML days = resources().child("daysToKeepOldFiles");
    // Zero is a valid setting; a missing or negative one gives 14 days.
    return days.toNumber(-1) >= 0 ? days.toInt(usualDays) : usualDays;
}

std::vector<XML> AppStructure::modules() const
{
    std::vector<XML> modules = _root.children();
    std::erase_if(modules, [](const XML& element) { return element.name() == u"resources"; });
    return modules;
}

XML AppStructure::firstMainModule() const
{
    for (const XML& module : modules()) {
        // The default of -1 keeps a module without the attribute from passing for one in region 0.
        if (module.numberAttribute("viewParentIndex", -1) == 0)
            return module;
    }
    return {};
}

} // namespace ry
