#pragma once

#include "ryToolkit/skins/Skin.h"

namespace ry {

/// A slider's track: a line along the longer side, tinted by `chromeColor` where that is set.
class RySliderTrackSkin : public Skin {
public:
    RySliderTrackSkin();

protected:
    void layOut(QSizeF size) override;

private:
    DisplayObject* _horizontal;
    DisplayObject* _vertical;
};

} // namespace ry
