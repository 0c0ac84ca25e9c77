/*
 * Declares the typed keys by which components name, store and read their styles, and the
 * enumerations that some of those styles hold. Each key is built at compile time from its own
 * name, a scope and an effect: the name gives the hash by which values are matched, the scope says
 * whether the style is inherited, and the effect says what a component redoes after a change. The
 * keys hold no values and no defaults; calling one with a value yields a `StyleSetting` to apply
 * to a component.
 */
#pragma once

#include "ryToolkit/styles/StyleKey.h"

namespace ry {

// The enumerations here that serve as styles are stored as plain `int`, so `Bold` is kept as 1.
// Loading casts the number back without a check, and a number stored for another enumeration would
// pass unnoticed.
enum class FontWeight { Normal, Bold };
enum class FontStyle { Normal, Italic };
enum class TextDecoration { None, Underline, LineThrough };
enum class TextCase { AsWritten, Upper, Lower, SmallCaps };
// Under `RightToLeft`, `Start` is the right edge and `End` the left one.
enum class TextDirection { LeftToRight, RightToLeft };
/// `Start` and `End` follow the direction of the text.
enum class TextAlign { Start, End, Left, Center, Right };
enum class LineBreak { ToFit, Explicit };
/// `Justify` stretches the elements of a layout across it.
enum class HorizontalAlign { Left, Center, Right, Justify };
enum class VerticalAlign { Top, Middle, Bottom, Justify };
enum class InteractionMode { Mouse, Touch };
enum class ScrollPolicy { Auto, On, Off };

/// Every style of the shell. Colours are 0xRRGGBB, opacities run from 0 to 1 and sizes are pixels at 160 dpi.
/// A style whose name begins with `dynamic` holds a theme key or a size in theme units, which a refresh resolves.
namespace Style {

// `#name` turns the constant's own name into the hashed text, so renaming a constant makes it a
// different style. Type, scope and effect stay out of the hash: a key declared elsewhere with the
// same name is the same style, and if its stored type differs, `load` throws
// `std::bad_variant_access`. Being `inline`, each key is one object in the whole program.
#define RY_STYLE(Type, name, scope, effect) inline constexpr StyleKey<Type> name(#name, StyleId::scope, StyleId::effect)

// Skins
RY_STYLE(Class<Skin>, skinClass, Own, Nothing);
RY_STYLE(Class<Skin>, defaultSkin, Own, Nothing);
RY_STYLE(Class<Skin>, defaultButtonSkin, Own, Nothing);
RY_STYLE(Class<Skin>, focusSkin, Inherited, Nothing); ///< A `FocusSkin`.
RY_STYLE(QString, dynamicSkin, Own, Nothing);
RY_STYLE(QString, dynamicSkinTouch, Own, Nothing);
RY_STYLE(QString, dynamicButtonSkin, Own, Nothing);

// Text
RY_STYLE(QString, fontFamily, Inherited, Size);
// In units of 160 dpi: 16 comes to 32 device pixels on a stage with density class 320.
RY_STYLE(qreal, fontSize, Inherited, Size);
RY_STYLE(FontWeight, fontWeight, Inherited, Size);
RY_STYLE(FontStyle, fontStyle, Inherited, Size);
// `Look` rather than `Size`, unlike the font styles around it: a line under or through the text
// leaves its measured size as it was.
RY_STYLE(TextDecoration, textDecoration, Inherited, Look);
RY_STYLE(qreal, letterSpacing, Inherited, Size);
RY_STYLE(qreal, wordSpacing, Inherited, Size);
RY_STYLE(TextCase, textCase, Inherited, Size);
RY_STYLE(bool, kerning, Inherited, Size);
RY_STYLE(qreal, lineHeight, Inherited, Size); ///< A multiple of the font's own.
RY_STYLE(TextAlign, textAlign, Inherited, Look);
RY_STYLE(TextDirection, direction, Inherited, Look);
RY_STYLE(QString, locale, Inherited, Look); ///< Such as "he_IL". It gives the direction where that is unset.
RY_STYLE(VerticalAlign, verticalAlign, Own, Look);
RY_STYLE(LineBreak, lineBreak, Own, Size);
// The number of lines decides the height of the text, so a change has to measure again.
RY_STYLE(int, maxDisplayedLines, Inherited, Size);
RY_STYLE(bool, translation, Inherited, Nothing);
RY_STYLE(bool, boldLabel, Own, Nothing);
RY_STYLE(QRgb, color, Inherited, Look);
RY_STYLE(QRgb, colorInvalid, Inherited, Look);
RY_STYLE(QString, dynamicFont, Inherited, Nothing);
// The dynamic keys have the effect `Nothing`, since they only name what is to be resolved. The
// effect belongs to the plain style, as `Size` does to `fontSize`.
RY_STYLE(qreal, dynamicFontSize, Inherited, Nothing);
RY_STYLE(QString, dynamicColor, Inherited, Nothing);
RY_STYLE(QString, dynamicColorInvalid, Inherited, Nothing);

// Padding, background and border
RY_STYLE(qreal, paddingLeft, Own, Size);
RY_STYLE(qreal, paddingTop, Own, Size);
RY_STYLE(qreal, paddingRight, Own, Size);
RY_STYLE(qreal, paddingBottom, Own, Size);
RY_STYLE(bool, background, Own, Look);
// A colour written as 0xRRGGBB leaves the alpha byte of its `QRgb` at zero. Read it as opaque and
// take the opacity from `backgroundAlpha`; read as 0xAARRGGBB it would be fully transparent.
RY_STYLE(QRgb, backgroundColor, Own, Look);
RY_STYLE(qreal, backgroundAlpha, Own, Look);
RY_STYLE(QList<QRgb>, alternateBackgroundColors, Own, Look);
RY_STYLE(QRgb, contentBackgroundColor, Inherited, Look);
RY_STYLE(qreal, contentBackgroundAlpha, Inherited, Look);
RY_STYLE(QRgb, chromeColor, Inherited, Look);
RY_STYLE(bool, borderVisible, Own, Look);
RY_STYLE(QRgb, borderColor, Own, Look);
RY_STYLE(qreal, borderAlpha, Own, Look);
// Unlike the paddings, this is `Look`: a thicker border asks for no new measurement.
RY_STYLE(qreal, borderWeight, Own, Look);
// Inherited, although `backgroundColor` is `Own`: a theme key can come from an ancestor, while a
// colour set directly counts for its own component alone. `dynamicBorderColor` and `borderColor`
// differ in the same way.
RY_STYLE(QString, dynamicBackgroundColor, Inherited, Nothing);
RY_STYLE(QStringList, dynamicAlternateBackgroundColors, Own, Nothing);
RY_STYLE(QString, dynamicBorderColor, Inherited, Nothing);

// Text fields
RY_STYLE(bool, borderFocus, Inherited, Nothing);
RY_STYLE(QRgb, focusColor, Inherited, Look);
RY_STYLE(QRgb, focusedTextSelectionColor, Inherited, Look);
RY_STYLE(QRgb, unfocusedTextSelectionColor, Inherited, Look);
RY_STYLE(QRgb, inactiveTextSelectionColor, Inherited, Look);
RY_STYLE(QRgb, inputBackgroundColor, Own, Look);
RY_STYLE(QString, dynamicFocusColor, Inherited, Nothing);
RY_STYLE(QString, dynamicFocusedTextSelectionColor, Inherited, Nothing);
RY_STYLE(QString, dynamicUnfocusedTextSelectionColor, Inherited, Nothing);
RY_STYLE(QString, dynamicInactiveTextSelectionColor, Inherited, Nothing);

// Buttons
RY_STYLE(QRgb, colorUp, Inherited, Look);
RY_STYLE(QRgb, colorDown, Inherited, Look);
RY_STYLE(QRgb, colorContentDown, Inherited, Look);
RY_STYLE(QRgb, colorBorder, Inherited, Look);
RY_STYLE(QRgb, colorBorderDown, Inherited, Look);
RY_STYLE(qreal, alphaBackground, Own, Look);
RY_STYLE(QString, dynamicColorUp, Inherited, Nothing);
RY_STYLE(QString, dynamicColorDown, Inherited, Nothing);
RY_STYLE(QString, dynamicColorContentDown, Inherited, Nothing);
RY_STYLE(QString, dynamicColorBorder, Inherited, Nothing);
RY_STYLE(QString, dynamicColorBorderDown, Inherited, Nothing);

// Icons and images
RY_STYLE(IconClass, source, Inherited, Nothing);
// A change of scale counts as `Look`, so it does not by itself have the component measured again.
RY_STYLE(qreal, iconScale, Inherited, Look);
RY_STYLE(qreal, iconRotation, Own, Look);
RY_STYLE(qreal, iconOffsetX, Own, Look);
RY_STYLE(qreal, iconOffsetY, Own, Look);
RY_STYLE(QString, dynamicIcon, Inherited, Nothing);
RY_STYLE(QString, dynamicEditIcon, Own, Nothing);
RY_STYLE(QString, dynamicImage, Own, Nothing);

// Scrolling
RY_STYLE(InteractionMode, interactionMode, Inherited, Look);
// The policies are `Size`, while `scrollbarSize` is only `Look`.
RY_STYLE(ScrollPolicy, horizontalScrollPolicy, Own, Size);
RY_STYLE(ScrollPolicy, verticalScrollPolicy, Own, Size);
RY_STYLE(qreal, scrollbarSize, Inherited, Look);
RY_STYLE(qreal, dynamicScrollbarSize, Inherited, Nothing);

// The loading indicator
RY_STYLE(bool, blurParent, Own, Nothing);
RY_STYLE(qreal, indicatorSize, Own, Look);
RY_STYLE(QRgb, overlayColor, Own, Look);
RY_STYLE(QString, dynamicOverlayColor, Own, Nothing);

// Item renderers
RY_STYLE(QRgb, listColor, Inherited, Look);
RY_STYLE(QRgb, selectedColor, Own, Look);
RY_STYLE(QRgb, pressedColor, Own, Look);
RY_STYLE(QRgb, hoveredColor, Own, Look);
RY_STYLE(QRgb, disabledColor, Own, Look);
RY_STYLE(QString, dynamicSelectedColor, Inherited, Nothing);
RY_STYLE(QString, dynamicPressedColor, Inherited, Nothing);
RY_STYLE(QString, dynamicHoveredColor, Inherited, Nothing);
RY_STYLE(QString, dynamicDisabledColor, Inherited, Nothing);

// Form fields
RY_STYLE(QRgb, hoverColor, Own, Look);
RY_STYLE(qreal, hoverAlpha, Own, Look);
RY_STYLE(Class<RyPopUp>, popUp, Own, Nothing);
RY_STYLE(QString, shiftMode, Own, Nothing);
RY_STYLE(QString, dynamicHoverColor, Own, Nothing);

// Dialogs
RY_STYLE(QRgb, areaColor, Inherited, Look);
// The dialog colours are inherited, so a value set on a dialog also counts for the parts nested in
// it.
RY_STYLE(QRgb, titleFontColor, Inherited, Look);
RY_STYLE(QRgb, titleBackgroundColor, Inherited, Look);
RY_STYLE(QRgb, titleSeparatorColor, Inherited, Look);
RY_STYLE(QRgb, warningColor, Inherited, Look);
RY_STYLE(QString, dynamicAreaColor, Inherited, Nothing);
RY_STYLE(QString, dynamicTitleFontColor, Inherited, Nothing);
RY_STYLE(QString, dynamicTitleBackgroundColor, Inherited, Nothing);
RY_STYLE(QString, dynamicTitleSeparatorColor, Inherited, Nothing);
RY_STYLE(QString, dynamicWarningColor, Inherited, Nothing);

#undef RY_STYLE

} // namespace Style

} // namespace ry
