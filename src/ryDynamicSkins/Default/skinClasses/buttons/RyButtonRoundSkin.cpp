#include "ryDynamicSkins/Default/skinClasses/buttons/RyButtonRoundSkin.h"

#include "ryComponents/images/RyIconImage.h"
#include "ryToolkit/display/With.h"
#include "ryToolkit/graphics/Ellipse.h"

namespace ry {

namespace {

constexpr qreal circleInset = 3;
/// Keeps the corners of a square icon within the circle.
constexpr qreal iconScale = 0.6;

} // namespace

RyButtonRoundSkin::RyButtonRoundSkin()
    : _circle(add<Ellipse>("bg", With::includeInLayout(false)))
{
    addContent(*_circle, *_circle);
    _icon->setStyle(Style::iconScale, iconScale);
}

void RyButtonRoundSkin::layOut(QSizeF size)
{
    ButtonSkinBase::layOut(size);
    // The circle is the icon's backdrop: beside a label the icon is small, and so is the circle.
    const QSizeF icon = _icon->layoutBounds().size();
    const qreal diameter = std::max(0.0, std::min(icon.width(), icon.height()) - circleInset);
    _circle->setLayoutBounds({(size.width() - diameter) / 2, (size.height() - diameter) / 2, diameter, diameter});
}

} // namespace ry
