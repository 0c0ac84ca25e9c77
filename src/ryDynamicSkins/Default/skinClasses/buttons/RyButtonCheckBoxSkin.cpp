/*
 * Draws a box that is filled and stroked as one shape, and shows or hides the icon as the state
 * changes.
 */
#include "ryDynamicSkins/Default/skinClasses/buttons/RyButtonCheckBoxSkin.h"

#include "ryComponents/images/RyIconImage.h"
#include "ryToolkit/display/With.h"
#include "ryToolkit/graphics/Rect.h"

namespace ry {

RyButtonCheckBoxSkin::RyButtonCheckBoxSkin()
{
    auto* box = add<Rect>("bg", With::edges(0), With::radius(cornerRadius));
    addContent(*box, *box);
    _icon->setVisible(false);
}

void RyButtonCheckBoxSkin::stateChanged()
{
    _icon->setVisible(isIn(State::toggled, State::toggledOver, State::toggledDown));
}

void RyButtonCheckBoxSkin::styleChanged(const StyleChange& change)
{
    ButtonSkinBase::styleChanged(change);
    if (!change.affects(Style::dynamicIcon, Style::source))
        return;
    // A style set on the icon itself wins over the host's. The tick must therefore be cleared once
    // the host names an icon, and comes back when it no longer does.
    if (hostHasIcon())
        _icon->clearStyle(Style::dynamicIcon);
    else
        _icon->setStyle(Style::dynamicIcon, QStringLiteral("Input_CheckBox"));
}

} // namespace ry
