/*
 * Covers its parent and blurs the siblings while it shows. The setters store their value and pass
 * it on only if the matching skin part exists; `partAdded` calls them again with the stored
 * values, so a part that arrives later catches up.
 */
#include "ryComponents/indicators/RyLoadingIndicator.h"

namespace ry {

namespace {

constexpr ThemeKey keys[] = {
    {Style::dynamicColor, Style::color, "loadingIndicatorIconColor"},
    {Style::dynamicOverlayColor, Style::backgroundColor, "loadingIndicatorBackgroundColor"},
};

constexpr BlurFilter blur{.blurX = 4, .blurY = 2, .quality = 3};

} // namespace

RyLoadingIndicator::RyLoadingIndicator()
{
    useKeys(keys);
    useSkin(QStringLiteral("RyLoadingIndicatorSkin"));
    configure(*this, Style::background(true), Style::backgroundAlpha(0.2), Style::blurParent(true),
              Style::indicatorSize(1));
    setEdges(0);
}

void RyLoadingIndicator::setInfoText(const QString& text)
{
    _infoText = text;
    if (!loadingLabel)
        return;
    loadingLabel->setText(text);
    loadingLabel->setShown(!text.isEmpty());
}

// Unlike `setProgress`, this updates the bar's group at once. The initial `noProgress` keeps the
// group hidden when `partAdded` replays it.
void RyLoadingIndicator::setLoadingPercent(qreal percent)
{
    _progress = percent;
    if (barGroup)
        barGroup->setShown(percent > noProgress);
}

void RyLoadingIndicator::setIconSize(qreal percent)
{
    _iconSize = percent;
    if (icon)
        icon->setPercentHeight(percent);
}

void RyLoadingIndicator::setVisible(bool visible)
{
    // The base call comes first because `blurElement` reads `visible()` to choose between the blur
    // and an empty filter. Without a parent there is nothing to blur, and adding the indicator to
    // one later does not by itself repeat this loop.
    Themed::setVisible(visible);
    if (!styleOr(Style::blurParent) || !parentElement())
        return;
    for (DisplayObject* sibling : parentElement()->elements())
        blurElement(*sibling);
}

void RyLoadingIndicator::blurElement(DisplayObject& element) const
{
    // The indicator must skip itself, or it would blur its own icon and text.
    if (&element != this && element.asComponent())
        element.setFilter(visible() ? Filter(blur) : Filter());
}

void RyLoadingIndicator::destroy()
{
    if (loadingLabel)
        loadingLabel->destroy();
    if (icon)
        icon->destroy();
}

void RyLoadingIndicator::partAdded(const Part& part)
{
    Themed::partAdded(part);
    if (part.is(loadingLabel))
        setInfoText(_infoText);
    else if (part.is(barGroup))
        setLoadingPercent(_progress);
    else if (part.is(icon))
        setIconSize(_iconSize);
}

} // namespace ry
