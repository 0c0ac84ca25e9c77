#include "ryCore/structureManager/StructureController.h"

#include "ryClasses/RyModule.h"
#include "ryCore/dataManager/DataController.h"
#include "ryCore/uiManager/UIController.h"
#include "ryModules/ModuleLoader/ModuleLoaderController.h"
#include "ryModules/ResourceManager/ResourceManagerController.h"
#include "ryModules/ResourceManager/ResourceManagerView.h"
#include "ryPlatform/events/CallLater.h"
#include "ryPlatform/events/ErrorEvent.h"

namespace ry {

StructureController::StructureController(DataController& dataController, UIController& uiController,
                                         const QString& domain)
    : StructureController(dataController, uiController, domain,
                          RyModule::create<ResourceManagerView, ResourceManagerController>())
{
}

StructureController::StructureController(DataController& dataController, UIController& uiController,
                                         const QString& domain, std::unique_ptr<RyModule> startUp)
    : _dataController(dataController)
    , _uiController(uiController)
{
    uiController.init(this);
    dataController.addEventListener(ErrorEvent::ERROR, this, [this](const ErrorEvent& error) {
        const QString key = error.code == DataController::quitWouldLoseValues
                              ? QStringLiteral("ERROR_SAVING_DATA_AT_QUIT")
                              : QStringLiteral("ERROR_SAVING_DATA");
        // The dialog translates word by word, so the cause has a line of its own.
        _uiController.showError(key + u'\n' + Failure{error.text, error.remedy}.reason());
    });
    start(std::move(startUp), XML("resources", {XML("domain", domain)}).with("viewParentIndex", "0"));
}

StructureController::~StructureController()
{
    // One by one, since a module's `destroy` may still ask for the others.
    while (!_modules.empty())
        retire(_modules.back().name)->destroy(false);
}

void StructureController::addModule(const XML& structure)
{
    // The two would share one data node, and no name could tell them apart.
    if (getModuleByName(structure.name())) {
        _uiController.showError(QStringLiteral("ERROR_MODULE_DEFINED_TWICE ") + structure.name());
        return;
    }
    const RyModule& placeholder = start(RyModule::create<RyModuleView, ModuleLoaderController>(), structure);
    if (auto* loader = static_cast<ModuleLoaderController*>(placeholder.moduleController()))
        loader->load(*this, _uiController);
}

RyModule& StructureController::start(std::unique_ptr<RyModule> module, const XML& structure)
{
    RyModule& started = *module;
    _modules.push_back({structure.name(), std::move(module)});
    return *started.init(&_dataController, this, &_uiController, structure);
}

void StructureController::removeModule(const QString& name)
{
    if (RyModule* module = retire(name))
        module->destroy();
}

RyModule* StructureController::switchLoadedModule(const QString& name, std::unique_ptr<RyModule> loaded)
{
    RyModule* placeholder = retire(name);
    _modules.push_back({name, std::move(loaded)});
    return placeholder;
}

RyModule* StructureController::retire(const QString& name)
{
    const auto entry = std::ranges::find(_modules, name, &Entry::name);
    if (entry == _modules.end())
        return nullptr;
    _retired.push_back(std::move(entry->module));
    _modules.erase(entry);
    // The list is emptied first, in case a destructor removes a further module.
    callLater(this, [this] { std::exchange(_retired, {}); });
    return _retired.back().get();
}

RyModule* StructureController::getModuleByName(const QString& name) const
{
    const auto entry = std::ranges::find(_modules, name, &Entry::name);
    return entry == _modules.end() ? nullptr : entry->module.get();
}

RyModuleView* StructureController::getModuleView(const QString& name) const
{
    const RyModule* module = getModuleByName(name);
    return module ? module->moduleView() : nullptr;
}

QString StructureController::getMoudleLabel(const QString& name) const
{
    const RyModule* module = getModuleByName(name);
    return module ? module->label() : QString();
}

} // namespace ry
