#include "ryDynamicSkins/Default/skinClasses/fields/FormRowSkin.h"

#include "ryComponents/text/RyLabel.h"
#include "ryToolkit/graphics/Rect.h"

namespace ry {

namespace {

RyLabel* addText(DisplayObject& container, const QString& id)
{
    // Without a key of its own the text takes the colour of its field.
    return container.add<RyLabel>(id, Style::dynamicColor({}), Style::verticalAlign(VerticalAlign::Middle));
}

} // namespace

FormRowSkin::FormRowSkin(State initialState)
    : SkinFor(initialState)
    , _background(add<Rect>("background", With::includeInLayout(false)))
    , _hoverBackground(add<Rect>("hoverBackground", With::includeInLayout(false), With::alpha(0)))
{
    // The row paints the field's background. Its texts would paint it again, over the highlight.
    setStyle(Style::dynamicBackgroundColor, {});
}

RyLabel* FormRowSkin::addLabel(DisplayObject& container)
{
    return _itemLabel = addText(container, "itemLabel");
}

RyLabel* FormRowSkin::addValue(DisplayObject& container)
{
    return addText(container, "itemValue");
}

void FormRowSkin::layOut(QSizeF size)
{
    const auto backgroundColor = style(Style::backgroundColor);
    _background->setVisible(backgroundColor.has_value());
    _background->setFill(backgroundColor.value_or(0));
    _background->setLayoutSize(size);
    _hoverBackground->setFill(styleOr(Style::hoverColor), styleOr(Style::hoverAlpha));
    _hoverBackground->setLayoutSize(size);

    const bool valid = hostComponent() && hostComponent()->valid();
    if (_itemLabel)
        _itemLabel->copyStyle(Style::color, *this, valid ? Style::color : Style::colorInvalid);
    placeParts(size);
}

void FormRowSkin::placeParts(QSizeF size)
{
    Skin::layOut(size);
}

} // namespace ry
