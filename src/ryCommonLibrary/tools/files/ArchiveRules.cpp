#include "ryCommonLibrary/tools/files/ArchiveRules.h"

namespace ry::archiveRules {

ProtectedNames inStorage()
{
    // An archive does bring data for the modules, so it may go anywhere else, even into a folder of another category.
    return ProtectedNames({
        "localProcesses/",
        "camera/",
        "modules/",
        "skins/",
        "locale/",
        "workers/",
        "appStructure.xml",
        "appStructure_online.xml",
        "settings.xml",
        "chosenLanguage.xml",
        "log.txt",
        "*.tmp",
        // What an update keeps until it is done, and its record of them.
        "updateJournal.xml",
        "*.replaced",
    });
}

} // namespace ry::archiveRules
