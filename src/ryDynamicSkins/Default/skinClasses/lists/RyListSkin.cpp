#include "ryDynamicSkins/Default/skinClasses/lists/RyListSkin.h"

#include "ryComponents/lists/RyDataGroup.h"
#include "ryComponents/lists/RyItemRendererSimple.h"
#include "ryComponents/scrolling/RyScroller.h"
#include "ryToolkit/graphics/Rect.h"

namespace ry {

namespace {

constexpr qreal minimumWidth = 112;

/// The drop indicator.
class RyListSkinInnerClass0 : public Group {
public:
    RyListSkinInnerClass0()
    {
        constexpr qreal side = 3;
        configure(*this, With::minWidth(side), With::maxWidth(side), With::minHeight(side), With::maxHeight(side));
        add<Rect>(With::edges(0), With::fill(Fill{0x3b3636}));
    }
};

} // namespace

RyListSkin::RyListSkin()
    : Skin(State::normal)
{
    dimWhenDisabled();
    setMinWidth(minimumWidth);
    add<RyScroller>("scroller", With::edges(0), Style::horizontalScrollPolicy(ScrollPolicy::Off))
        ->addViewport<RyDataGroup>("dataGroup")
        ->setItemRenderer(Class<ItemRenderer>::of<RyItemRendererSimple>());
    addFactory<RyListSkinInnerClass0>("dropIndicator");
}

} // namespace ry
