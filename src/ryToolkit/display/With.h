/*
 * Builds small function objects that each apply one setting to an element handed to them later.
 * The arguments are copied when the setting is made, and the setter is called when the setting is
 * applied. Since the element's type is open until then, a setting fits whatever has a matching
 * setter, and a missing one shows up only where it is applied.
 */
#pragma once

#include "ryToolkit/layout/LayoutElement.h"
#include "ryToolkit/styles/Style.h"

/// Settings for `DisplayObject::add`, `make` and `configure`. Each calls the setter of its name. Styles are given as
/// `Style::color(0xffffff)`, and anything else as a lambda that takes the element.
namespace ry::With {

// Arguments pass through in number and order, so the setter's overloads decide their meaning:
// padding(8, 4) calls setPadding(8, 4), which gives 8 left and right and 4 above and below. The
// setter sees the copies as const, so one setting can be applied to several elements.
#define RY_SETTING(name, setter)                                                                                       \
    auto name(auto... values)                                                                                          \
    {                                                                                                                  \
        return [=](auto& element) { element.setter(values...); };                                                      \
    }

RY_SETTING(x, setX)
RY_SETTING(y, setY)
RY_SETTING(width, setWidth)
RY_SETTING(height, setHeight)
RY_SETTING(size, setSize)
RY_SETTING(percentWidth, setPercentWidth)
RY_SETTING(percentHeight, setPercentHeight)
RY_SETTING(minWidth, setMinWidth)
RY_SETTING(minHeight, setMinHeight)
RY_SETTING(maxWidth, setMaxWidth)
RY_SETTING(maxHeight, setMaxHeight)
RY_SETTING(left, setLeft)
RY_SETTING(top, setTop)
RY_SETTING(right, setRight)
RY_SETTING(bottom, setBottom)
RY_SETTING(edges, setEdges)
RY_SETTING(horizontalCenter, setHorizontalCenter)
RY_SETTING(verticalCenter, setVerticalCenter)

RY_SETTING(name, setName)
RY_SETTING(visible, setVisible)
RY_SETTING(includeInLayout, setIncludeInLayout)
RY_SETTING(shown, setShown)
RY_SETTING(floating, setFloating)
RY_SETTING(alpha, setAlpha)
RY_SETTING(enabled, setEnabled)
RY_SETTING(mouseEnabled, setMouseEnabled)
RY_SETTING(mouseChildren, setMouseChildren)

RY_SETTING(padding, setPadding)
RY_SETTING(gap, setGap)
RY_SETTING(align, setAlign)

RY_SETTING(fill, setFill)
RY_SETTING(stroke, setStroke)
RY_SETTING(radius, setRadius)
RY_SETTING(text, setText)
RY_SETTING(label, setLabel)

#undef RY_SETTING

/// All of the parent's width and height, in any layout.
inline constexpr auto fullSize = [](LayoutElement& element) {
    element.setPercentWidth(100);
    element.setPercentHeight(100);
};
// An object rather than a function that makes one, so it is passed on without parentheses.
inline constexpr auto fullWidth = [](LayoutElement& element) { element.setPercentWidth(100); };
inline constexpr auto fullHeight = [](LayoutElement& element) { element.setPercentHeight(100); };

inline constexpr auto centered = [](LayoutElement& element) {
    element.setHorizontalCenter(0);
    element.setVerticalCenter(0);
};

/// Listens to the new element.
auto listener(auto type, auto* receiver, auto handler)
{
    // Only the receiver's pointer is copied, so the receiver must still exist when the setting is
    // applied. Each element it is applied to gets its own registration.
    return [=](auto& element) { element.addEventListener(type, receiver, handler); };
}

} // namespace ry::With
