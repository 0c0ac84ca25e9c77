#pragma once

namespace ry {

class IDataController;
class IStructureController;
class IUIController;
class XML;

/// A loadable module. It is there for feature packages; no class of the shell implements it.
class IRyModule {
public:
    virtual ~IRyModule() = default;

    virtual IRyModule* init(IDataController* dataController, IStructureController* structureController,
                            IUIController* uiController, const XML& structure) = 0;
    virtual void load() = 0;
};

} // namespace ry
