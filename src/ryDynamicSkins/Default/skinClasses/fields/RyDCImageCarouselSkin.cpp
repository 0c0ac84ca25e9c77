/*
 * Layers a border, an icon for the empty state, a container for the page and four buttons, in that
 * order, so that the buttons lie on top. The state merely switches the empty icon. Colours, the
 * container's mask and the button sizes are worked out anew in each layout pass, before the base
 * class positions the parts by their edges.
 */
#include "ryDynamicSkins/Default/skinClasses/fields/RyDCImageCarouselSkin.h"

#include "ryComponents/buttons/RyButton.h"
#include "ryToolkit/graphics/Rect.h"

namespace ry {
namespace {

constexpr qreal borderWeight = 2;
constexpr qreal pageRadius = 2;
constexpr qreal buttonInset = 8;
/// Large enough for a finger, whatever the font.
constexpr qreal leastButtonSide = 44;
constexpr qreal emptyIconScale = 0.35;
constexpr qreal emptyIconAlpha = 0.35;
/// The same for every page, so that paging moves nothing else on the form.
constexpr QSizeF preferredPageSize(320, 240);

} // namespace

// The border's radius is the page's plus the border's weight, 2 + 2 = 4, so that the two curves
// run parallel.
RyDCImageCarouselSkin::RyDCImageCarouselSkin()
    : SkinFor(State::empty)
    , _border(add<Rect>("border", With::edges(0), With::radius(pageRadius + borderWeight)))
    , _iconEmpty(add<RyIconImage>("iconEmpty", With::edges(0), With::alpha(emptyIconAlpha),
                                  Style::dynamicIcon("Image_Empty"), Style::iconScale(emptyIconScale)))
    , _container(add<Group>("container", With::edges(0), With::minWidth(0), With::minHeight(0)))
    , _buttons{
          add<RyButton>("buttonNew", With::right(buttonInset), With::bottom(buttonInset), Style::dynamicIcon("UI_Add")),
          add<RyButton>("buttonDelete", With::left(buttonInset), With::bottom(buttonInset),
                        Style::dynamicIcon("UI_Delete")),
          add<RyButton>("buttonPrev", With::left(buttonInset), With::verticalCenter(0),
                        Style::dynamicIcon("Pager_Arrow"), Style::iconRotation(180)),
          add<RyButton>("buttonNext", With::right(buttonInset), With::verticalCenter(0),
                        Style::dynamicIcon("Pager_Arrow")),
      }
{
}

void RyDCImageCarouselSkin::stateChanged()
{
    _iconEmpty->setVisible(isIn(State::empty));
}

void RyDCImageCarouselSkin::measure()
{
    // The content has no say in the size that the skin asks for.
    setMeasuredSize(preferredPageSize);
}

void RyDCImageCarouselSkin::layOut(QSizeF size)
{
    // Read here and not in the constructor, since the host's validity can change later.
    _border->setStroke(styleOr(hostComponent()->valid() ? Style::color : Style::colorInvalid), borderWeight);
    _iconEmpty->setStyle(Style::color, styleOr(Style::color));

    // A size of 320 by 240 leaves a mask of 316 by 236 at (2, 2). At 4 or less in either direction
    // nothing is left inside the border, and the mask becomes an empty rectangle instead of one
    // with a negative size.
    const QRectF inside = QRectF({}, size).adjusted(borderWeight, borderWeight, -borderWeight, -borderWeight);
    _container->setMask(Mask{inside.isValid() ? inside : QRectF(), pageRadius});

    // A font size of 16 gives 32 and so the least side of 44; a font size of 30 gives 60.
    const qreal side = std::max(leastButtonSide, 2 * fontSize());
    for (RyButton* button : _buttons)
        button->setSize(side, side);
    SkinFor::layOut(size);
}

} // namespace ry
