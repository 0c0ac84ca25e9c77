#pragma once

#include "ryClasses/RyModuleController.h"
#include "ryPlatform/Result.h"

namespace ry {

class Library;
class RyModule;
class StructureController;
class UIController;

/// The controller of a placeholder: it loads the package that the structure node names in `moduleID`, builds the real
/// module from it and swaps that in for itself. A second `Event::COMPLETE` follows the swap.
///
/// When that fails, the error dialog names the module and, on a line of its own, what would fix the package; the trace
/// says the same at length. A package that is there but does not load is reported to the UI controller as damaged. The
/// placeholder stays: empty, and never valid.
class ModuleLoaderController : public RyModuleController {
public:
    ModuleLoaderController();
    ~ModuleLoaderController() override;

    /// Call it once, after `init`, with the controllers given there. A package that needs no reading gives its module
    /// before this returns.
    void load(StructureController& modules, UIController& ui);

protected:
    void build(const XML& structure) override;
    void validChange() override;
    void destroy() override;

private:
    QString moduleID() const { return structureXML.attribute("moduleID"); }
    void libraryLoaded();
    void createModule(const Library& library);
    void swapIn();
    void fail(const Failure& reason);

    StructureController* _modules = nullptr;
    UIController* _ui = nullptr;
    std::unique_ptr<Library> _library;
    std::unique_ptr<RyModule> _module;
};

} // namespace ry
