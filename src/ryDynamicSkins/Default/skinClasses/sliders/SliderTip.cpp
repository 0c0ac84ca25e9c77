/*
 * Builds a translucent black box with a centred white label, and writes each new value into the
 * label. The minimum size keeps the box from shrinking around a short value.
 */
#include "ryDynamicSkins/Default/skinClasses/sliders/SliderTip.h"

#include "ryToolkit/graphics/Rect.h"
#include "ryToolkit/text/Label.h"

namespace ry {

SliderTip::SliderTip()
{
    configure(*this, With::minWidth(40), With::minHeight(24), With::x(20));
    add<Rect>(With::edges(0), With::radius(4), With::fill(Fill{.color = 0x000000, .alpha = 0.85}));
    _labelDisplay = add<Label>("labelDisplay", With::centered, With::padding(8, 3), Style::color(0xffffff));
}

void SliderTip::setData(const QVariant& data)
{
    DataRenderer::setData(data);
    // A value that QVariant cannot convert gives an empty string, and so a label without text.
    _labelDisplay->setText(data.toString());
}

} // namespace ry
