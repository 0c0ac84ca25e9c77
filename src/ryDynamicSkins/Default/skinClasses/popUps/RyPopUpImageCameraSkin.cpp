#include "ryDynamicSkins/Default/skinClasses/popUps/RyPopUpImageCameraSkin.h"

#include "ryComponents/buttons/RyButton.h"
#include "ryComponents/images/RyCamera.h"
#include "ryToolkit/graphics/Rect.h"

namespace ry {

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
    _camera->setEdges(sizes.margin() + 1);
}

void RyPopUpImageCameraSkin::layOut(QSizeF size)
{
    _rim->setFill(styleOr(Style::titleSeparatorColor));
    const qreal width = sizes().times(30);
    _camera->setWidth(width);
    _camera->setHeight(_camera->videoWidth() > 0 ? Length(width * _camera->videoHeight() / _camera->videoWidth())
                                                 : std::nullopt);
    PopUpFrameSkin::layOut(size);
}

} // namespace ry
