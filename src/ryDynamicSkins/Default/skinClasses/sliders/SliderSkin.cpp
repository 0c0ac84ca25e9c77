#include "ryDynamicSkins/Default/skinClasses/sliders/SliderSkin.h"

#include "ryComponents/scrolling/RyButtonScroller.h"
#include "ryComponents/theming/Themed.h"
#include "ryToolkit/layout/Geometry.h"

namespace ry {

namespace {

constexpr qreal minimumWidth = 11;
constexpr qreal preferredLength = 160;
constexpr qreal thumbDiameter = 32;

/// A plain button whose skin the theme names, so that a downloaded theme can replace it.
class Track : public Themed<Button> {
public:
    Track() { useSkin("RySliderTrackSkin"); }
};

} // namespace

SliderSkin::SliderSkin(Axis axis)
    : Skin(State::normal)
{
    dimWhenDisabled();
    setMinWidth(minimumWidth);

    const QSizeF trackSize = geometry::oriented<QSizeF>(axis, preferredLength, thumbDiameter);
    add<Track>("track", With::edges(0), With::size(trackSize.width(), trackSize.height()));
    // Out of the layout, the thumb adds nothing to the measured size wherever it stands.
    _thumb = add<RyButtonScroller>("thumb", With::size(thumbDiameter, thumbDiameter), With::includeInLayout(false),
                                   Style::dynamicColor(""));
    theming::useSkin(*_thumb, "RySliderThumbSkin");
}

void SliderSkin::layOut(QSizeF size)
{
    _thumb->copyStyle(Style::color, *this, Style::colorDown);
    Skin::layOut(size);
}

} // namespace ry
