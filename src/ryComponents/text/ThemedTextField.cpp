/*
 * Gives one-line and many-line fields the same theme keys, border and focus handling. The focus
 * listeners switch `borderColor` between the focus colour and a remembered one, which `styleSet`
 * records.
 */
#include "ryComponents/text/ThemedTextField.h"

namespace ry {

namespace {

constexpr ThemeKey keys[] = {
    {Style::dynamicFont, Style::fontFamily, "themeFont"},
    {Style::dynamicFontSize, Style::fontSize},
    {Style::dynamicBorderColor, Style::borderColor, "textInputColorBorder"},
    {Style::dynamicFocusColor, Style::focusColor, "textInputColorFocus"},
    {Style::dynamicColor, Style::color, "textInputColorFont"},
    {Style::dynamicUnfocusedTextSelectionColor, Style::unfocusedTextSelectionColor, "textInputColorUnfocused"},
    {Style::dynamicFocusedTextSelectionColor, Style::focusedTextSelectionColor, "textInputColorFocused"},
    {Style::dynamicInactiveTextSelectionColor, Style::inactiveTextSelectionColor, "textInputColorInactive"},
};

} // namespace

template<std::derived_from<TextField> Base>
ThemedTextField<Base>::ThemedTextField(const QString& skinName)
{
    this->useKeys(keys);
    this->useSkin(skinName);
    this->setStyle(Style::borderVisible, true);
    this->setStyle(Style::borderWeight, 1);
    this->setStyle(Style::borderAlpha, 1);
    this->addEventListener(DisplayEvent::FOCUS_IN, this, &ThemedTextField::showFocusColor);
    this->addEventListener(DisplayEvent::FOCUS_OUT, this, &ThemedTextField::showBorderColor);
}

template<std::derived_from<TextField> Base>
void ThemedTextField<Base>::destroy()
{
    if (this->promptDisplay)
        this->promptDisplay->destroy();
    // Also runs for fields that never called `suppressSoftKeyboard`, such as RyXMLViewer.
    this->removeEventListener(EditableText::SOFT_KEYBOARD_ACTIVATING, this, &ThemedTextField::cancel);
    this->removeEventListener(DisplayEvent::FOCUS_IN, this, &ThemedTextField::showFocusColor);
    this->removeEventListener(DisplayEvent::FOCUS_OUT, this, &ThemedTextField::showBorderColor);
}

template<std::derived_from<TextField> Base>
void ThemedTextField<Base>::suppressSoftKeyboard()
{
    this->addEventListener(EditableText::SOFT_KEYBOARD_ACTIVATING, this, &ThemedTextField::cancel);
}

template<std::derived_from<TextField> Base>
void ThemedTextField<Base>::styleSet(const StyleId& style)
{
    Themed<Base>::styleSet(style);
    // This also runs for the write that `showBorder` makes, which is why that method puts the
    // remembered colour back.
    if (style == Style::borderColor)
        _borderColor = this->styleOr(Style::borderColor);
}

template<std::derived_from<TextField> Base>
void ThemedTextField<Base>::showBorder(QRgb color)
{
    if (!this->styleOr(Style::borderFocus))
        return;
    // Setting the style makes `styleSet` remember the colour being shown. With a grey border and a
    // blue focus colour, gaining focus shows blue but must leave grey in `_borderColor`, or losing
    // focus would show blue again.
    const QRgb remembered = _borderColor;
    this->setStyle(Style::borderColor, color);
    _borderColor = remembered;
}

// The template's bodies are in this file, so another base needs its own line here and an `extern`
// line in the header, or it will not link.
template class ThemedTextField<TextInput>;
template class ThemedTextField<TextArea>;

} // namespace ry
