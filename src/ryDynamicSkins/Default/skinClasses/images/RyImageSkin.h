#pragma once

#include "ryToolkit/skins/Skin.h"

namespace ry {

class BitmapImage;
class Rect;

/// The picture over an optional background, with a bar while it loads and a torn picture when that has failed.
class RyImageSkin : public Skin {
public:
    RyImageSkin();

protected:
    void stateChanged() override;
    void layOut(QSizeF size) override;

private:
    Rect* _background;
    BitmapImage* _brokenImageIcon;
    Group* _progressIndicator;
};

} // namespace ry
