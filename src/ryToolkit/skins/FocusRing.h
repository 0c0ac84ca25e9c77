#pragma once

#include "ryToolkit/skins/FocusSkin.h"

namespace ry {

class BitmapImage;

/// The usual mark of the focus: a line just outside whatever shape the target's skin has. Its colour is the target's
/// `focusColor` or, without one, its `colorDown`.
class FocusRing : public FocusSkin {
public:
    FocusRing();

protected:
    void targetUpdated(Skinnable& target) override;

private:
    BitmapImage* _ring;
};

} // namespace ry
