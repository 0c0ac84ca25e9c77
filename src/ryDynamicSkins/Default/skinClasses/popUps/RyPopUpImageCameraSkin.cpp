#include "ryDynamicSkins/Default/skinClasses/popUps/RyPopUpImageCameraSkin.h"

#include "ryComponents/buttons/RyButton.h"
#include "ryComponents/images/RyCamera.h"
#include "ryToolkit/graphics/Rect.h"

namespace ry {
namespace {

// In multiples of the font size.
constexpr qreal widestPicture = 30;
constexpr qreal narrowestPicture = 10;
/// As the annotation dialog's around its photo. A box scaled down to three quarters still shows it on every side.
constexpr qreal rimWidth = 2;

} // namespace

RyPopUpImageCameraSkin::RyPopUpImageCameraSkin()
    : PopUpFrameSkin({.titleButton = true})
    , _cameraGroup(body()->add<Group>("cameraGroup"))
    , _rim(_cameraGroup->add<Rect>("borderCamera"))
    , _camera(_cameraGroup->add<RyCamera>("camera"))
    , _close(addButtonClose(addFooter()))
{
    _cameraGroup->addEventListener(MouseEvent::CLICK, this, [this] { hostComponent()->close(); });
    configure(*_close, With::fullWidth, Style::dynamicIcon("PopUp_ImageSelection_Camera"));
}

void RyPopUpImageCameraSkin::applySizes(const Sizes& sizes)
{
    _close->setHeight(sizes.button());
    _rim->setEdges(sizes.margin());
    _camera->setEdges(sizes.margin() + rimWidth);
}

void RyPopUpImageCameraSkin::layOut(QSizeF size)
{
    _rim->setFill(styleOr(Style::titleSeparatorColor));
    // On a phone the picture gives way, so that the title bar and the accept bar keep their size.
    const qreal rims = 2 * (sizes().margin() + rimWidth);
    const qreal width = std::clamp(widthForTaps(rims), sizes().times(narrowestPicture), sizes().times(widestPicture));
    _camera->setWidth(width);
    _camera->setHeight(_camera->videoWidth() > 0 ? Length(width * _camera->videoHeight() / _camera->videoWidth())
                                                 : std::nullopt);
    PopUpFrameSkin::layOut(size);
}

} // namespace ry
