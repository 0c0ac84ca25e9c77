// The smallest useful module: one text field for each child of its structure node's `fields`.

#include "ryClasses/RyModule.h"
#include "ryDynamicComponents/RyDCInput.h"
#include "ryPlatform/classes/PackageEntry.h"
#include "ryToolkit/layout/VGroup.h"

namespace {

using namespace ry;

class NotesView : public RyModuleView {
public:
    VGroup* rows = add<VGroup>(With::edges(16));
};

class NotesController : public RyModuleController {
protected:
    void build(const XML& structure) override
    {
        auto* notes = static_cast<NotesView*>(view());
        for (const XML& node : structure.child("fields").children()) {
            auto* field = notes->rows->add<RyDCInput>(node.name(), With::fullWidth);
            field->init(dataController, uiController, createNode(node.name()), node);
            notes->applyTheme(*field);
        }
    }
};

} // namespace

void qelvoRegisterClasses(ry::ClassRegistry& registry)
{
    ry::RyModule::registerClasses<NotesView, NotesController>(registry, "Notes");
}
