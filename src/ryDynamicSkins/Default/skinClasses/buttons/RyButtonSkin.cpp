/*
 * Uses separate shapes for fill and stroke, because the base fades the one it is given as
 * background.
 */
#include "ryDynamicSkins/Default/skinClasses/buttons/RyButtonSkin.h"

#include "ryToolkit/display/With.h"
#include "ryToolkit/graphics/Rect.h"

namespace ry {

RyButtonSkin::RyButtonSkin()
{
    auto* background = add<Rect>("bg", With::edges(0), With::radius(cornerRadius));
    auto* border = add<Rect>("border", With::edges(0), With::radius(cornerRadius));
    addContent(*background, *border);
}

} // namespace ry
