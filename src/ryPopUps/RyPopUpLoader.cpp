/*
 * Shows progress and a text in an indicator that the skin may add late or not have. Both values
 * are therefore kept here as well: the setters pass them on if the indicator exists, and
 * `partAdded` hands over the kept ones when it arrives.
 */
#include "ryPopUps/RyPopUpLoader.h"

namespace ry {

namespace {

constexpr ThemeKey keys[] = {{Style::dynamicColor, Style::color}};

} // namespace

RyPopUpLoader::RyPopUpLoader()
{
    useKeys(keys);
    useSkin(QStringLiteral("RyPopUpLoaderSkin"));
}

void RyPopUpLoader::setLoadingPercent(qreal percent)
{
    _loadingPercent = percent;
    if (loadingIndicator)
        loadingIndicator->setLoadingPercent(percent);
}

void RyPopUpLoader::setLoadingText(const QString& text)
{
    _loadingText = text;
    if (loadingIndicator)
        loadingIndicator->setInfoText(text);
}

void RyPopUpLoader::setStructureXML(const XML& structure)
{
    RyPopUp::setStructureXML(structure);
    // A text set before the structure is lost, so set it afterwards.
    setLoadingText({});
}

void RyPopUpLoader::destroy()
{
    setLoadingPercent(RyLoadingIndicator::noProgress);
}

void RyPopUpLoader::partAdded(const Part& part)
{
    RyPopUp::partAdded(part);
    if (!part.is(loadingIndicator))
        return;

    // The dialog's veil is backdrop enough.
    loadingIndicator->clearStyle(Style::overlayColor);
    loadingIndicator->clearStyle(Style::dynamicOverlayColor);
    loadingIndicator->setStyle(Style::background, false);
    // Without this, a new indicator would miss what was set before it came.
    loadingIndicator->setLoadingPercent(_loadingPercent);
    loadingIndicator->setInfoText(_loadingText);
}

} // namespace ry
