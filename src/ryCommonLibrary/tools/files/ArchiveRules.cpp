#include "ryCommonLibrary/tools/files/ArchiveRules.h"

#include "ryPlatform/files/Files.h"

namespace ry::archiveRules {
namespace {

QStringList shellsOwnNames()
{
    return {
        "localProcesses/",
        "camera/",
        "appStructure.xml",
        "appStructure_online.xml",
        "settings.xml",
        "chosenLanguage.xml",
        "log.txt",
        "*.tmp",
        "*" + files::stageSuffix,
        // What an update keeps until it is done, and its record of them.
        "updateJournal.xml",
        "*.replaced",
    };
}

} // namespace

ProtectedNames shellsOwn()
{
    return ProtectedNames(shellsOwnNames());
}

ProtectedNames inStorage()
{
    // An archive does bring data for the modules, so it may go anywhere else, even into a folder of another category.
    return ProtectedNames(shellsOwnNames() << "modules/"
                                           << "skins/"
                                           << "locale/"
                                           << "workers/");
}

} // namespace ry::archiveRules
