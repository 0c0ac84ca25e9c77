/*
 * Builds the window's areas: a column over the whole window holds menu bar, main region and info
 * bar from top to bottom, and the pop-up layer is added after it, so that it lies on top.
 */
#include "app/ShellWindow.h"

#include "ryToolkit/layout/VGroup.h"

namespace ry {

ShellWindow::ShellWindow()
{
    // No content, however large, may push the areas beyond the window.
    const auto squeezable = [](LayoutElement& element) {
        element.setMinWidth(0);
        element.setMinHeight(0);
    };
    auto* column = add<VGroup>(With::edges(0), With::gap(0), squeezable);
    menuBarContainer = column->add<RyModuleViewContainer>("menuBarContainer", With::fullWidth, squeezable);
    mainContainer = column->add<RyModuleViewContainer>("mainContainer", With::fullSize, squeezable);
    // Content larger than the room between the bars scrolls here.
    mainContainer->setClipAndEnableScrolling(true);
    infoBarContainer = column->add<RyModuleViewContainer>("infoBarContainer", With::fullWidth, squeezable);
    popUpContainer = add<RyPopUpContainer>("popUpContainer", With::edges(0), squeezable);
}

} // namespace ry
