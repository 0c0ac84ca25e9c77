#pragma once

#include "ryComponents/theming/ThemeKey.h"
#include "ryToolkit/styles/Style.h"

namespace ry {

/// The six colours of any kind of button, from the theme's first button set.
inline constexpr ThemeKey buttonKeys[] = {
    {Style::dynamicColor, Style::color, "buttonColor1Content"},
    {Style::dynamicColorContentDown, Style::colorContentDown, "buttonColor1ContentDown"},
    {Style::dynamicColorUp, Style::colorUp, "buttonColor1Up"},
    {Style::dynamicColorDown, Style::colorDown, "buttonColor1Down"},
    {Style::dynamicColorBorder, Style::colorBorder, "buttonColor1Border"},
    {Style::dynamicColorBorderDown, Style::colorBorderDown, "buttonColor1BorderDown"},
};

} // namespace ry
