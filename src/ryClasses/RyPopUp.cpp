/*
 * Hands a dialog's structure to `initStructure` only while the skin's parts are in place, and
 * shrinks the panel to the space it has. A structure set too early is stored until `skinAttached`
 * applies it. `close` and `cancel` only dispatch events, and leave the rest to the listeners.
 */
#include "ryClasses/RyPopUp.h"

namespace ry {

namespace {

constexpr qreal fontSizeInThemeUnits = 35;
constexpr qreal veilAlpha = 0.2;

constexpr ThemeKey keys[] = {
    {Style::dynamicFontSize, Style::fontSize, fontSizeInThemeUnits},
    {Style::dynamicBackgroundColor, Style::backgroundColor, "popUpBackgroundColor"},
    {Style::dynamicAreaColor, Style::areaColor, "popUpAreaColor"},
    {Style::dynamicBorderColor, Style::borderColor, "popUpBorderColor"},
    {Style::dynamicTitleFontColor, Style::titleFontColor, "popUpTitleFontColor"},
    {Style::dynamicTitleBackgroundColor, Style::titleBackgroundColor, "popUpTitleBackgroundColor"},
    {Style::dynamicTitleSeparatorColor, Style::titleSeparatorColor, "popUpTitleSeparatorColor"},
    {Style::dynamicWarningColor, Style::warningColor, "fontColorInvalid"},
};

} // namespace

RyPopUp::RyPopUp()
{
    useKeys(keys);
    setStyle(Style::backgroundAlpha, veilAlpha);
    setEdges(0);
    // However large the panel is, the dialog keeps to the layer; fitting the panel depends on that.
    setMinWidth(0);
    setMinHeight(0);
}

void RyPopUp::setStructureXML(const XML& structure)
{
    _structure = structure;
    if (_childrenReady)
        applyStructure();
}

void RyPopUp::initControllers(IDataController* data, IUIController* ui)
{
    dataController = data;
    uiController = ui;
}

void RyPopUp::close()
{
    dispatchEvent(Event::CLOSE);
}

void RyPopUp::cancel()
{
    dispatchEvent(Event::CANCEL);
}

void RyPopUp::partAdded(const Part& part)
{
    Themed::partAdded(part);
    if (part.is(innerGroup) || part.is(contentGroup)) {
        // Either part may come first; `fitPanel` does nothing until both are there and have a
        // size.
        part.element()->addEventListener(DisplayEvent::RESIZE, this, &RyPopUp::fitPanel);
        fitPanel();
    }
}

void RyPopUp::partRemoved(const Part& part)
{
    // Cleared before the base class acts, so a structure set during the removal is stored and not
    // applied to an incomplete skin.
    _childrenReady = false;
    Themed::partRemoved(part);
}

void RyPopUp::skinAttached()
{
    Themed::skinAttached();
    _childrenReady = true;
    applyStructure();
}

void RyPopUp::applyStructure()
{
    // Most of what a dialog reads is optional.
    const XML::MissingChildTrace optional(XML(), {});
    initStructure(XML(_structure));
}

void RyPopUp::fitPanel()
{
    if (!innerGroup || !contentGroup || innerGroup->size().isEmpty() || contentGroup->size().isEmpty())
        return;
    // A panel of 800 by 600 in a space of 400 by 450 gives 0.5 and 0.75, so the scale is 0.5. The
    // 1.0 keeps a small panel from being enlarged.
    innerGroup->setScale(
        std::min({contentGroup->width() / innerGroup->width(), contentGroup->height() / innerGroup->height(), 1.0}));
}

} // namespace ry
