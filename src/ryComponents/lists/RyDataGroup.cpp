/*
 * Destroys the item renderers among its elements, passing over other elements, and then clears the
 * item renderer so that no more are made.
 */
#include "ryComponents/lists/RyDataGroup.h"

#include "ryComponents/lists/RyItemRendererBase.h"

namespace ry {

void RyDataGroup::destroy()
{
    for (DisplayObject* element : Elements(elements())) {
        if (auto* renderer = dynamic_cast<RyItemRendererBase*>(element))
            renderer->destroy();
    }
    setItemRenderer({});
}

} // namespace ry
