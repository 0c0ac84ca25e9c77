/*
 * Sets the default background, border colour and font of toggle fields, and destroys the sizing
 * text input with the field.
 */
#include "ryDynamicComponents/ToggleField.h"

namespace ry {

ToggleField::ToggleField()
{
    configure(*this, Style::inputBackgroundColor(0xffffff), Style::dynamicBorderColor("borderColor"),
              Style::dynamicFont("themeFont"));
}

void ToggleField::destroy()
{
    RyDynamicComponent::destroy();
    if (sizerText)
        sizerText->destroy();
}

} // namespace ry
