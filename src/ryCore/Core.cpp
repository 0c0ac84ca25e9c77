#include "ryCore/Core.h"

namespace ry {

Core::Core(UIController::Regions regions, RyPopUpContainer& popUpContainer, const QString& domain)
    : _uiController(std::move(regions), popUpContainer)
    , _structureController(_dataController, _uiController, domain)
{
}

} // namespace ry
