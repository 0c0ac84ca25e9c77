#pragma once

#include "ryCommonLibrary/interfaces/IStructureController.h"

#include <memory>
#include <vector>

namespace ry {

class DataController;
class RyModule;
class RyModuleView;
class UIController;

/// Owns the modules. One that leaves the list is deleted once control is back in the event loop, so a module may be
/// removed from its own code. It also passes a failed auto-save on to the error dialog.
class StructureController final : public IStructureController {
public:
    /// Starts the resource manager, which runs the start-up. Both controllers must outlive this one.
    StructureController(DataController& dataController, UIController& uiController, const QString& domain = {});
    /// Starts the given module as `resources` in place of the resource manager.
    StructureController(DataController& dataController, UIController& uiController, const QString& domain,
                        std::unique_ptr<RyModule> startUp);
    /// Destroys the modules, the last one first, and leaves their data.
    ~StructureController() override;

    /// Starts the package's load at once. A second module of a name is refused in the error dialog.
    void addModule(const XML& structure) override;
    /// A load or a build that is under way is abandoned.
    void removeModule(const QString& name) override;
    QString getMoudleLabel(const QString& name) const override;

    /// Both are null when no module has that name.
    RyModule* getModuleByName(const QString& name) const;
    RyModuleView* getModuleView(const QString& name) const;

    /// Appends the loaded module and takes its placeholder out. Returns that, for the caller to destroy at once.
    RyModule* switchLoadedModule(const QString& name, std::unique_ptr<RyModule> loaded);

private:
    struct Entry {
        QString name;
        std::unique_ptr<RyModule> module;
    };

    RyModule& start(std::unique_ptr<RyModule> module, const XML& structure);
    RyModule* retire(const QString& name);

    DataController& _dataController;
    UIController& _uiController;
    std::vector<Entry> _modules;
    std::vector<std::unique_ptr<RyModule>> _retired;
};

} // namespace ry
