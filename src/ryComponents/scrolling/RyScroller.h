#pragma once

#include "ryComponents/images/RyIconImage.h"
#include "ryToolkit/scrolling/Scroller.h"

namespace ry {

/// The themed scroller. The theme's touch setting decides how it is worked, and whether it wears the skin named by
/// `dynamicSkinTouch` or by `dynamicSkin`. Each marker that the skin has shows while content lies beyond its edge.
///
///     auto* rows = add<RyScroller>(With::fullSize)->addViewport<VGroup>();
class RyScroller : public Themed<Scroller> {
public:
    SkinPart<RyIconImage> contentTopMarker{this, "contentTopMarker"};
    SkinPart<RyIconImage> contentBottomMarker{this, "contentBottomMarker"};
    SkinPart<RyIconImage> contentLeftMarker{this, "contentLeftMarker"};
    SkinPart<RyIconImage> contentRightMarker{this, "contentRightMarker"};

    RyScroller();

    void setViewport(Group* viewport) override;

    /// Shows or hides the markers. It runs whenever the viewport reports a change.
    void onChange();

    void refreshSkin(IDynamicSkinManager& manager) override;
    void destroy() override;

protected:
    QString skinName(const IDynamicSkinManager& manager) const override;

private:
    void updateMarkers(Axis axis, RyIconImage* atStart, RyIconImage* atEnd);
    void releaseViewport();
};

} // namespace ry
