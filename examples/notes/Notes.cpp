#include "ryClasses/RyModule.h"
#include "ryCommonLibrary/interfaces/IDataController.h"
#include "ryCommonLibrary/interfaces/IUIController.h"
#include "ryCommonLibrary/tools/files/XMLManager.h"
#include "ryDynamicComponents/RyDCInput.h"
#include "ryPlatform/classes/PackageEntry.h"
#include "ryToolkit/layout/VGroup.h"

using namespace ry;

/// The process folder: the process file, and the photos of its fields beside it.
const QString processFolder = "storage:/localProcesses/notes";
const QString processFile = processFolder + "/process.xml";

class NotesView : public RyModuleView {
public:
    VGroup* rows = add<VGroup>(With::edges(16));
};

class NotesController : public RyModuleController {
protected:
    void build(const XML& structure) override
    {
        // First the values, then saving: setDataSave writes the whole data layer into the file at once. Should that
        // fail, the shell tells the user and tries again at each change that saves, so the form is built all the same.
        if (restore()) {
            [[maybe_unused]] const Status saving = dataController->setDataSave(processFile);
        }

        auto* notes = static_cast<NotesView*>(view());
        for (const XML& node : structure.child("fields").children()) {
            auto* field = notes->rows->add<RyDCInput>(node.name(), With::fullWidth);
            field->init(dataController, uiController, createNode(node.name()), node);
            notes->applyTheme(*field);
        }
    }

private:
    /// Copies what the process file holds for this module into its node. A file that cannot be read is put aside,
    /// never written over; false when even that failed.
    bool restore()
    {
        const Result<XML> stored = XMLManager::getXML(processFile);
        if (!stored) {
            uiController->showError("The notes could not be read and were put aside: " + stored.error());
            return bool(dataController->closeCurrentProcess(processFolder + "/"));
        }
        // Without a file, `*stored` is the null element, which has no children.
        for (const XML& value : stored->child(name()).children()) {
            if (value.name() != u"moduleFlags")
                dataXML.append(value.copy());
        }
        return true;
    }
};

void qelvoRegisterClasses(ClassRegistry& registry)
{
    RyModule::registerClasses<NotesView, NotesController>(registry, "Notes");
}
