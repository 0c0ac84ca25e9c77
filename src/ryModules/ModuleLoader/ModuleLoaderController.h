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
/// When that fails, the error dialog and the module's region name the module and, on lines of their own, what would fix
/// the package and, for one that is there but does not load, what the next start does; the trace says the same at
/// length. Such a package is reported to the UI controller as damaged, or as refused when it is whole but was not built
/// for this app. The placeholder stays: empty, and never valid.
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
    /// The fate says what becomes of a stored package that is there but cannot be used.
    void fail(const Failure& reason, const QString& fate = {});

    StructureController* _modules = nullptr;
    UIController* _ui = nullptr;
    std::unique_ptr<Library> _library;
    std::unique_ptr<RyModule> _module;
};

} // namespace ry
