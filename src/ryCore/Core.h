#pragma once

#include "ryCore/dataManager/DataController.h"
#include "ryCore/structureManager/StructureController.h"
#include "ryCore/uiManager/UIController.h"

namespace ry {

/// Builds the three controllers and so sets the start-up going. It must not outlive the regions and the layer.
class Core final {
public:
    /// Without a domain, the first start asks for one.
    Core(UIController::Regions regions, RyPopUpContainer& popUpContainer, const QString& domain = {});

private:
    DataController _dataController;
    UIController _uiController;
    StructureController _structureController;
};

} // namespace ry
