/*
 * Sets up a slider for one axis with the skin its subclass names and a table of two colour keys.
 */
#include "ryComponents/sliders/ThemedSlider.h"

namespace ry {

namespace {

constexpr ThemeKey keys[] = {
    {Style::dynamicColorUp, Style::colorUp, "buttonColor1Up"},
    {Style::dynamicColorDown, Style::colorDown, "buttonColor1Down"},
};

} // namespace

ThemedSlider::ThemedSlider(Axis axis, const QString& skinName)
    : Themed(axis)
{
    useKeys(keys);
    useSkin(skinName);
}

} // namespace ry
