#pragma once

#include "ryToolkit/skins/Skin.h"

namespace ry {

/// A scroller's skin is empty but for its bars, so it fills itself in while it is captured. A highlight then follows
/// the whole rectangle.
class ScrollerSkinBase : public Skin {
protected:
    ScrollerSkinBase() = default;

    void beginCapture() override;
    void endCapture() override;

private:
    std::unique_ptr<DisplayObject> _cover;
};

} // namespace ry
