/*
 * Sets the skin and colours of a plain row and, once its label part arrives, hands that to the
 * inherited `labelDisplay`, which has to be set before `showLabel` runs.
 */
#include "ryComponents/lists/RyItemRendererSimple.h"

namespace ry {

RyItemRendererSimple::RyItemRendererSimple()
{
    useSkin("RyItemRendererSimpleSkin");
    setStyle(Style::dynamicBackgroundColor, "listColorSimpleItem");
    setStyle(Style::dynamicSelectedColor, "listColorSimpleSelectedItem");
}

void RyItemRendererSimple::destroy()
{
    if (labelText)
        labelText->destroy();
    RyItemRendererBase::destroy();
}

void RyItemRendererSimple::partAdded(const Part& part)
{
    RyItemRendererBase::partAdded(part);
    if (part.is(labelText)) {
        labelDisplay = labelText.get();
        showLabel();
    }
}

} // namespace ry
