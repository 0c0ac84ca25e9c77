#pragma once

#include "ryToolkit/skins/Skin.h"

namespace ry {

class Line;

/// The cells of a row between two lines, which light up under the pointer.
class RyItemRendererDataListSkin : public Skin {
public:
    RyItemRendererDataListSkin();

protected:
    void layOut(QSizeF size) override;

private:
    Line* _topLine;
    Line* _bottomLine;
};

} // namespace ry
