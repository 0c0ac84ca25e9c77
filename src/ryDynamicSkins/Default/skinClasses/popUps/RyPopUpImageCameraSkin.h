#pragma once

#include "ryDynamicSkins/Default/skinClasses/popUps/PopUpFrameSkin.h"

namespace ry {

class RyCamera;

/// The live picture within a rim, over an accept button as wide as the box. A tap on the picture accepts too. On a
/// narrow screen the picture is made narrower, rather than the whole box smaller.
class RyPopUpImageCameraSkin : public PopUpFrameSkin {
public:
    RyPopUpImageCameraSkin();

protected:
    void applySizes(const Sizes& sizes) override;
    void layOut(QSizeF size) override;

private:
    Group* _cameraGroup;
    Rect* _rim;
    RyCamera* _camera;
    RyButton* _close;
};

} // namespace ry
