/*
 * Lays a loading indicator, a refresh button and a broken-link icon over an image, and shows them
 * by state. It starts in the loading state, so the indicator stands in until another state is set.
 * The preferred size follows the base measurement but has a lower bound, and the icon's colour is
 * refreshed with each layout.
 */
#include "ryDynamicSkins/Default/skinClasses/fields/RyDCImageSkin.h"

#include "ryComponents/buttons/RyButton.h"
#include "ryComponents/images/RyImage.h"
#include "ryComponents/indicators/RyLoadingIndicator.h"

namespace ry {
namespace {

/// The room that the indicator and the button need while there is no photo to give the field a size.
constexpr QSizeF leastPreferredSize(160, 120);
constexpr qreal indicatorSize = 0.4;
constexpr qreal controlSide = 48;
// Half a control plus 4, so 28: the icon and the button stand that far above and below the middle,
// with a gap of 8 between them.
constexpr qreal controlOffset = controlSide / 2 + 4;

} // namespace

RyDCImageSkin::RyDCImageSkin()
    : Skin(State::loading)
{
    // Minimums of 0 let the image shrink with the field.
    add<RyImage>("image", With::edges(0), With::minWidth(0), With::minHeight(0));
    _loadingIndicator = add<RyLoadingIndicator>("loadingIndicator", With::edges(0), With::minWidth(0),
                                                With::minHeight(0), Style::indicatorSize(indicatorSize));
    _refreshButton = add<RyButton>("refreshButton", With::horizontalCenter(0), With::verticalCenter(controlOffset),
                                   With::size(2 * controlSide, controlSide), Style::dynamicIcon("UI_Refresh"));
    _refreshIcon = add<RyIconImage>("refreshIcon", With::horizontalCenter(0), With::verticalCenter(-controlOffset),
                                    With::size(controlSide, controlSide), Style::dynamicIcon("Image_LinkBroken"));
}

void RyDCImageSkin::stateChanged()
{
    _loadingIndicator->setShown(isIn(State::loading));
    _refreshButton->setShown(isIn(State::refresh));
    _refreshIcon->setShown(isIn(State::refresh));
}

void RyDCImageSkin::measure()
{
    Skin::measure();
    // The bound holds for width and height separately: a measured 100 by 300 becomes 160 by 300.
    setMeasuredSize(measuredSize().expandedTo(leastPreferredSize));
}

void RyDCImageSkin::layOut(QSizeF size)
{
    _refreshIcon->setStyle(Style::color, styleOr(Style::colorInvalid));
    Skin::layOut(size);
}

} // namespace ry
