#pragma once

#include "ryComponents/theming/Themed.h"
#include "ryToolkit/scrolling/ScrollBar.h"

namespace ry {

/// A scroll bar that is as thick as `dynamicScrollbarSize` says in theme units or, without that, `scrollbarSize` in
/// pixels. It usually inherits both from its scroller.
class ThemedScrollBar : public Themed<ScrollBar> {
public:
    void refreshSkin(IDynamicSkinManager& manager) override;
    void destroy() override;

protected:
    ThemedScrollBar(Axis axis, const QString& skinName);
};

} // namespace ry
