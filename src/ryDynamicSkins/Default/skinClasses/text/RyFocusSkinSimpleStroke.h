#pragma once

#include "ryToolkit/skins/FocusSkin.h"

namespace ry {

class Rect;

/// A plain outline on the edge of the component that it marks, in that component's `focusColor`.
class RyFocusSkinSimpleStroke : public FocusSkin {
public:
    RyFocusSkinSimpleStroke();

protected:
    void targetUpdated(Skinnable& target) override;

private:
    Rect* _focusGroup;
};

} // namespace ry
