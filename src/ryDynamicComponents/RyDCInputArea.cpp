/*
 * Fits the common text field to many lines and diverts icon styles to the edit icon. `styleSet`
 * notices a style on the field, `takeForEditIcon` moves it into a member, and `updateEditIcon`
 * puts it on the icon. The icon may arrive after its style, so `partAdded` applies the kept values
 * again.
 */
#include "ryDynamicComponents/RyDCInputArea.h"

#include "ryToolkit/events/MouseEvent.h"

namespace ry {

RyDCInputArea::RyDCInputArea(bool skipDefaults)
{
    if (skipDefaults)
        return;
    useSkin("RyDCInputAreaSkin");
    setStyle(Style::dynamicSkin, "RyDCInputAreaSkin2");
}

TextField* RyDCInputArea::input() const
{
    return itemInput;
}

bool RyDCInputArea::beginsTap(const MouseEvent& press) const
{
    return press.element() == itemInput->textDisplay.element();
}

std::vector<XML> RyDCInputArea::popUpOptions() const
{
    return {flagElement("multiline", true)};
}

void RyDCInputArea::updateParts()
{
    TextEntryField::updateParts();
    if (itemEditIcon)
        itemEditIcon->setVisible(editable());
}

void RyDCInputArea::partAdded(const Part& part)
{
    TextEntryField::partAdded(part);
    if (part.is(itemEditIcon))
        updateEditIcon();
}

void RyDCInputArea::styleSet(const StyleId& style)
{
    TextEntryField::styleSet(style);
    if (style == Style::dynamicIcon)
        takeForEditIcon(Style::dynamicIcon, _iconName);
    else if (style == Style::source)
        takeForEditIcon(Style::source, _iconClass);
}

template<typename T>
void RyDCInputArea::takeForEditIcon(const StyleKey<T>& key, std::optional<T>& kept)
{
    // With nothing set on the field itself, the value kept earlier stays, also if `clearStyle`
    // below should lead back here.
    if (!ownStyle(key))
        return;
    // Must precede `clearStyle`, after which the value is gone from the field.
    kept = ownStyle(key);
    clearStyle(key);
    updateEditIcon();
}

void RyDCInputArea::updateEditIcon()
{
    if (!itemEditIcon)
        return;
    if (_iconClass)
        itemEditIcon->setStyle(Style::source, *_iconClass);
    if (_iconName) {
        itemEditIcon->setStyle(Style::dynamicIcon, *_iconName);
        applyTheme(*itemEditIcon);
    }
}

} // namespace ry
