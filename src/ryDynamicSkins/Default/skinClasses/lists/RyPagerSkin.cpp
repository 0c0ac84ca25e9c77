#include "ryDynamicSkins/Default/skinClasses/lists/RyPagerSkin.h"

#include "ryComponents/buttons/RyButton.h"
#include "ryToolkit/graphics/Rect.h"
#include "ryToolkit/layout/HGroup.h"

namespace ry {

namespace {

constexpr qreal forwards = 0;
constexpr qreal backwards = 180;
constexpr qreal buttonGap = 2;

// In multiples of the font size.
constexpr qreal barHeight = 2;
constexpr qreal buttonWidth = 2.5;
constexpr qreal labelMargin = 0.5;

} // namespace

RyPagerSkin::RyPagerSkin()
    : _background(add<Rect>("background", With::edges(0), With::fill(Fill{0xffffff})))
    , _mainGroup(add<HGroup>("mainGroup", With::left(0), With::right(0), With::verticalCenter(0), With::gap(buttonGap),
                             With::align(VerticalAlign::Middle), Style::dynamicBackgroundColor({})))
{
    addButton("buttonFirst", "Pager_ArrowStop", backwards);
    addButton("buttonPrev", "Pager_Arrow", backwards);
    // The label takes the spare room, so the buttons stay under the finger as the numbers grow.
    _label = _mainGroup->add<RyLabel>("label", With::fullWidth, Style::textAlign(TextAlign::Center),
                                      Style::maxDisplayedLines(1));
    addButton("buttonNext", "Pager_Arrow", forwards);
    addButton("buttonLast", "Pager_ArrowStop", forwards);
    _label->addEventListener(DisplayEvent::RESIZE, this, &RyPagerSkin::invalidateLayout);
}

void RyPagerSkin::addButton(const QString& id, const QString& icon, qreal rotation)
{
    _buttons.push_back(_mainGroup->add<RyButton>(id, Style::dynamicIcon(icon), Style::iconRotation(rotation)));
}

void RyPagerSkin::layOut(QSizeF size)
{
    // Black counts as unset here, so a theme without the key keeps the default fill.
    if (const QRgb color = styleOr(Style::backgroundColor))
        _background->setFill(color);
    const qreal font = _label->fontSize();
    _mainGroup->setHeight(barHeight * font);
    _label->setPadding(labelMargin * font, 0);
    for (RyButton* button : _buttons)
        button->setSize(buttonWidth * font, barHeight * font);
    Skin::layOut(size);
}

} // namespace ry
