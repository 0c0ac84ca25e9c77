/*
 * Starts with a default stroke and on a refresh takes its colour from the theme, and its height
 * and width through `getFontSize`.
 */
#include "ryComponents/images/RyLineSpacer.h"

#include "ryCommonLibrary/interfaces/IDynamicSkinManager.h"

namespace ry {

RyLineSpacer::RyLineSpacer()
{
    setStroke(Stroke());
}

void RyLineSpacer::refreshSkin(IDynamicSkinManager& manager)
{
    if (!_dynamicColor.isEmpty())
        setColor(manager.getColor(_dynamicColor));
    if (_dynamicHeight != 0)
        setHeight(manager.getFontSize(_dynamicHeight));
    if (_dynamicWidth != 0)
        setWidth(manager.getFontSize(_dynamicWidth));
}

} // namespace ry
