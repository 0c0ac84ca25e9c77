#pragma once

#include "ryClasses/RyPopUpContainer.h"
#include "ryToolkit/stage/Stage.h"

namespace ry {

/// The window's four display areas: the main region between a menu bar and an info bar, each bar as high as its view,
/// and the pop-up layer over all three.
class ShellWindow : public Stage {
public:
    ShellWindow();

    /// In the order of their indexes.
    std::vector<RyModuleViewContainer*> regions() const { return {mainContainer, menuBarContainer, infoBarContainer}; }

    RyModuleViewContainer* mainContainer;
    RyModuleViewContainer* menuBarContainer;
    RyModuleViewContainer* infoBarContainer;
    RyPopUpContainer* popUpContainer;
};

} // namespace ry
