#pragma once

#include "ryComponents/images/RyIconImage.h"
#include "ryToolkit/controls/Button.h"

namespace ry {

/// The push button that skins place within other controls, such as a scroll bar's arrows, track and thumb. It has the
/// colours of a button and no skin of its own: setting the style `defaultSkin` gives it that skin at once.
class RyButtonScroller : public Themed<Button> {
public:
    SkinPart<RyIconImage> icon{this, "icon"};

    RyButtonScroller();

    void destroy() override;

protected:
    void styleSet(const StyleId& style) override;
};

} // namespace ry
