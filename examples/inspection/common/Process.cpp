#include "common/Process.h"

#include "ryCommonLibrary/interfaces/IDataController.h"
#include "ryCommonLibrary/interfaces/IUIController.h"
#include "ryCommonLibrary/tools/files/XMLManager.h"
#include "ryPlatform/files/Storage.h"

using namespace ry;

namespace inspection::process {
namespace {

constexpr QLatin1String nodeName("process");

QString folder()
{
    return storage::path("localProcesses/inspection");
}

/// The rest of the file describes the run that wrote it.
bool holdsValues(const XML& node)
{
    return node.name() != u"resources" && node.name() != nodeName && node.name() != u"moduleFlags"
        && !node.flag("noSave");
}

void restore(IDataController& data, const XML& stored)
{
    for (const XML& module : stored.children()) {
        if (!holdsValues(module))
            continue;
        for (const XML& value : module.children()) {
            if (holdsValues(value))
                data.createModuleNode(module.name()).append(value);
        }
    }
}

} // namespace

QString file()
{
    return folder() + "/process.xml";
}

void resume(IDataController& data, IUIController& ui)
{
    // Each package has its own copy of this code, so the data layer is where they learn of each other's call.
    if (data.dataLayer().child(nodeName))
        return;
    const XML record = data.createModuleNode(nodeName);

    if (const Result<XML> stored = XMLManager::getXML(file())) {
        restore(data, *stored);
    } else {
        // What cannot be read may still be repaired, so it is put aside with its photos and never written over.
        ui.showError("ERROR_PROCESS_UNREADABLE");
        if (!data.closeCurrentProcess(folder() + u'/'))
            return;
    }
    record.setChildText("folder", storage::urlOf(folder()));
    save(data, ui);
}

bool save(IDataController& data, IUIController& ui)
{
    if (!data.dataLayer().child(nodeName).child("folder")) {
        ui.showError("ERROR_SAVING_DATA " + file());
        return false;
    }
    // The data controller tells the user why, once for all the answers that fail alike.
    return bool(data.setDataSave(file()));
}

} // namespace inspection::process
