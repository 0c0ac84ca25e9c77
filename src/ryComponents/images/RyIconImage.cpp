/*
 * Keeps one icon centred on the origin of a container, and scales, moves, rotates and tints that
 * container rather than the icon. Both sources of an icon, the theme through `refreshSkin` and the
 * style `source`, end in `changeIcon`. Changes of size, offset, `iconScale` or icon all lead to
 * `fitIcon`.
 */
#include "ryComponents/images/RyIconImage.h"

#include "ryToolkit/events/DisplayEvent.h"
#include "ryToolkit/graphics/SvgGraphic.h"

namespace ry {

namespace {

constexpr ThemeKey keys[] = {{Style::dynamicColor, Style::color}};
constexpr qreal defaultIconScale = 0.8;

std::unique_ptr<DisplayObject> instanceOf(const IconClass& icon)
{
    return icon ? std::make_unique<SvgGraphic>(icon) : nullptr;
}

} // namespace

RyIconImage::RyIconImage()
    : _iconContainer(add<DisplayObject>())
{
    useKeys(keys);
    setStyle(Style::iconScale, defaultIconScale);
    setMouseChildren(false);
    addEventListener(DisplayEvent::RESIZE, this, &RyIconImage::fitIcon);
}

void RyIconImage::setIconOffsetX(qreal offset)
{
    _iconOffset.setX(offset);
    fitIcon();
}

void RyIconImage::setIconOffsetY(qreal offset)
{
    _iconOffset.setY(offset);
    fitIcon();
}

void RyIconImage::refreshSkin(IDynamicSkinManager& manager)
{
    Themed::refreshSkin(manager);
    // Without a name the present icon stays, so a refresh does not remove one that came from
    // `source`.
    if (const QString name = styleOr(Style::dynamicIcon); !name.isEmpty())
        changeIcon(manager.getIcon(name));
}

void RyIconImage::destroy()
{
    removeEventListener(DisplayEvent::RESIZE, this, &RyIconImage::fitIcon);
}

void RyIconImage::styleSet(const StyleId& style)
{
    Themed::styleSet(style);
    if (style == Style::color)
        _iconContainer->setTint(ownStyle(Style::color));
    else if (style == Style::iconScale)
        fitIcon();
    else if (style == Style::source)
        changeIcon(instanceOf(ownStyle(Style::source).value_or(IconClass())));
}

void RyIconImage::changeIcon(std::unique_ptr<DisplayObject> newIcon)
{
    // The old icon goes first because `icon` looks at the container's first element. A null new
    // icon then leaves the view empty.
    if (DisplayObject* old = icon())
        old->discard();
    if (!newIcon)
        return;
    newIcon->setPosition({-newIcon->width() / 2, -newIcon->height() / 2});
    _iconContainer->adopt(std::move(newIcon));
    fitIcon();
}

void RyIconImage::fitIcon()
{
    const DisplayObject* shape = icon();
    if (!shape || shape->size().isEmpty())
        return;

    // A shape of 20 x 10 in a box of 40 x 40 with an `iconScale` of 0.8 gets min(2, 4) * 0.8 =
    // 1.6, and shows as 32 x 16. Where the scale is not above 0, the container is hidden and keeps
    // its last scale.
    const qreal scale = std::min(width() / shape->width(), height() / shape->height()) * styleOr(Style::iconScale);
    _iconContainer->setVisible(scale > 0);
    if (scale > 0)
        _iconContainer->setScale(scale);
    // In a box 100 wide, an offset of 0 puts the centre at 50, and one of 0.5 at 75.
    _iconContainer->setPosition({(1 + _iconOffset.x()) * width() / 2, (1 + _iconOffset.y()) * height() / 2});
}

} // namespace ry
