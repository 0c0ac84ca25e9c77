#pragma once

#include "ryToolkit/skins/Skin.h"

namespace ry {

class Rect;

/// The veil and a loading indicator, without a box.
class RyPopUpLoaderSkin : public Skin {
public:
    RyPopUpLoaderSkin();

protected:
    void layOut(QSizeF size) override;

private:
    Rect* _veil;
};

} // namespace ry
