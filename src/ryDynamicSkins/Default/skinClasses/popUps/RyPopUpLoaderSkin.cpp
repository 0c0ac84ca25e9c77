/*
 * Covers the area with a rect and centres nothing itself, but leaves a loading indicator to a
 * group of the same extent.
 */
#include "ryDynamicSkins/Default/skinClasses/popUps/RyPopUpLoaderSkin.h"

#include "ryComponents/indicators/RyLoadingIndicator.h"
#include "ryToolkit/graphics/Rect.h"

namespace ry {

namespace {

constexpr qreal iconPercent = 30;

} // namespace

RyPopUpLoaderSkin::RyPopUpLoaderSkin()
    : Skin(State::normal)
{
    dimWhenDisabled();
    _veil = add<Rect>("bg", With::edges(0));
    auto* content = add<Group>("contentGroup", With::edges(0), Style::dynamicBackgroundColor({}));
    content->add<RyLoadingIndicator>("loadingIndicator")->setIconSize(iconPercent);
}

void RyPopUpLoaderSkin::layOut(QSizeF size)
{
    // Colour and opacity are looked up on each layout pass, so a changed style takes effect with
    // the next one.
    _veil->setFill(styleOr(Style::backgroundColor), styleOr(Style::backgroundAlpha));
    Skin::layOut(size);
}

} // namespace ry
