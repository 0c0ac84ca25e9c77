/*
 * Shows an image over a background that exists only while its style has a colour. The broken
 * picture and the progress bar are made up front but stay outside the display until the state
 * includes them.
 */
#include "ryDynamicSkins/Default/skinClasses/images/RyImageSkin.h"

#include "ryToolkit/display/With.h"
#include "ryToolkit/graphics/BitmapImage.h"
#include "ryToolkit/graphics/Rect.h"

namespace ry {

namespace {

constexpr Fill progressFill{0x969696, 0.6};

const QImage& brokenPicture()
{
    // Loaded at the first call and then shared by all skins of this type.
    static const QImage picture(":/ryDynamicSkins/Default/skinClasses/images/brokenImage.png");
    return picture;
}

} // namespace

RyImageSkin::RyImageSkin()
    : Skin(State::uninitialized)
    , _background(add<Rect>("background", With::edges(0)))
    , _brokenImageIcon(make<BitmapImage>("brokenImageIcon", With::centered, With::size(64, 48)))
    , _progressIndicator(make<Group>("progressIndicator", With::centered, With::size(48, 4)))
{
    dimWhenDisabled();
    add<BitmapImage>("imageDisplay", With::edges(0));
    _progressIndicator->add<Rect>(With::edges(0), With::radius(2), With::fill(progressFill));
}

void RyImageSkin::stateChanged()
{
    // The source is set on failure, so images that load well never read the picture.
    if (isIn(State::invalid))
        _brokenImageIcon->setSource(brokenPicture());
    includeIn(*_progressIndicator, State::loading);
    includeIn(*_brokenImageIcon, State::invalid);
}

void RyImageSkin::layOut(QSizeF size)
{
    const std::optional<QRgb> color = style(Style::backgroundColor);
    // No colour means no background, which is not the same as black, whose value is 0.
    _background->setShown(color.has_value());
    if (color)
        _background->setFill(*color, styleOr(Style::backgroundAlpha, 1));
    Skin::layOut(size);
}

} // namespace ry
