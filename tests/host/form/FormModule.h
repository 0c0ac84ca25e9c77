#pragma once

#include "ryClasses/RyModule.h"
#include "ryDynamicComponents/RyDCInput.h"
#include "ryToolkit/layout/VGroup.h"

namespace form {

class FormView : public ry::RyModuleView {
public:
    ry::VGroup* rows = add<ry::VGroup>(ry::With::edges(0));
};

/// Builds a text field for each child of the structure's `fields`, one a frame.
///
/// The attribute `removeOn` names the moment at which the module removes itself. With `processFile` it saves the layer
/// there and then replaces the value `note`, which does not save.
class FormController : public ry::RyModuleController {
protected:
    void build(const ry::XML& structure) override
    {
        for (const ry::XML& field : structure.child("fields").children())
            buildElementQueue.emplace_back(field);
        if (structure.hasAttribute("processFile")) {
            createNode("note").setText("draft");
            if (dataController->setDataSave(structure.attribute("processFile")))
                createNode("note").setText("corrected");
        }
        addEventListener(ry::Event::COMPLETE, this, [this] { reach("complete"); });
        reach("build");
    }

    void buildElement(const std::any& entry) override
    {
        const auto structure = std::any_cast<ry::XML>(entry);
        auto* field = static_cast<FormView*>(view())->rows->add<ry::RyDCInput>(structure.name(), ry::With::fullWidth);
        field->init(dataController, uiController, createNode(structure.name()), structure);
        view()->applyTheme(*field);
        field->addEventListener(ry::Event::CHANGE, this, [this] { reach("change"); });
        reach("element");
    }

    void onShowView() override { reach("show"); }
    void onHideView() override { reach("hide"); }

private:
    void reach(const QString& moment)
    {
        if (structureController && structureXML.attribute("removeOn") == moment)
            structureController->removeModule(name());
    }
};

} // namespace form
