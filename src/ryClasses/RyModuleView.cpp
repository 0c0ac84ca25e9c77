/*
 * Keeps a loading indicator above a module's content and spares hidden views the work of layout.
 * The loading state, text and percentage can be set before the indicator exists: they are stored,
 * and `createChildren` passes them on. `destroyView` takes the view off its region before it lets
 * the indicator go.
 */
#include "ryClasses/RyModuleView.h"

#include "ryClasses/RyModuleController.h"
#include "ryClasses/RyModuleViewContainer.h"
#include "ryComponents/indicators/RyLoadingIndicator.h"

namespace ry {

namespace {

constexpr qreal indicatorIconPercent = 30;

} // namespace

RyModuleView::RyModuleView()
{
    setEdges(0);
}

RyModuleController* RyModuleView::controller() const
{
    return _controller;
}

void RyModuleView::setController(RyModuleController* controller)
{
    _controller = controller;
}

RyModuleViewContainer* RyModuleView::viewContainer() const
{
    return _viewContainer;
}

void RyModuleView::setViewContainer(RyModuleViewContainer* region)
{
    _viewContainer = region;
}

RyLoadingIndicator* RyModuleView::loadingIndicator() const
{
    return _indicator;
}

void RyModuleView::setLoading(bool loading)
{
    _loading = loading;
    if (_indicator)
        _indicator->setShown(loading);
}

void RyModuleView::setLoadingInfoText(const QString& text)
{
    _loadingInfoText = text;
    if (_indicator)
        _indicator->setInfoText(text);
}

void RyModuleView::setLoadingPercent(qreal percent)
{
    _loadingPercent = percent;
    if (_indicator)
        _indicator->setLoadingPercent(percent);
}

void RyModuleView::setVisible(bool visible)
{
    setIncludeInLayout(visible);
    if (visible)
        invalidateSize(); // Catches up on what was skipped while hidden.
    Themed::setVisible(visible);
}

void RyModuleView::addElement(DisplayObject* element)
{
    addElementAt(element, numElements());
}

void RyModuleView::addElementAt(DisplayObject* element, int index)
{
    // Adding an element can run other code that deletes the view, so `self` is tested before any
    // member is read.
    const Weak<RyModuleView> self = this;
    Themed::addElementAt(element, index);
    if (!self || !_indicator || element == _indicator)
        return;

    if (_indicator->visible())
        _indicator->blurElement(*element);
    // Adding b at index 2 of [a, indicator] gives [a, indicator, b]. The indicator's 1 is less
    // than 2, so the two swap to [a, b, indicator].
    if (const int position = elementIndex(_indicator); position >= 0 && position < elementIndex(element))
        swapElements(element, _indicator);
}

void RyModuleView::destroyView()
{
    if (_viewContainer)
        _viewContainer->removeView(this);
    // A view that was moved is still an element of the region that it came from.
    if (parentElement())
        parentElement()->removeElement(this);
    setVisible(false);

    // The member is cleared first, so whatever `destroy` sets off finds no indicator, and a later
    // `setLoading` only stores its value.
    if (RyLoadingIndicator* indicator = std::exchange(_indicator, nullptr)) {
        indicator->destroy();
        indicator->discard();
    }
    _controller = nullptr;
}

void RyModuleView::createChildren()
{
    Themed::createChildren();
    _indicator = findIndicator();
    if (!_indicator) {
        _indicator = add<RyLoadingIndicator>();
        applyTheme(*_indicator);
    }

    _indicator->setIconSize(indicatorIconPercent);
    // Only values that have been set are passed on, so an indicator that a subclass added keeps
    // its own text and percentage otherwise.
    if (_loadingInfoText)
        _indicator->setInfoText(*_loadingInfoText);
    if (_loadingPercent)
        _indicator->setLoadingPercent(*_loadingPercent);
    _indicator->setShown(_loading);
}

RyLoadingIndicator* RyModuleView::findIndicator() const
{
    // Searches direct elements only. An indicator nested in a group is not found, and the view
    // then adds another.
    for (DisplayObject* element : elements()) {
        if (auto* indicator = dynamic_cast<RyLoadingIndicator*>(element))
            return indicator;
    }
    return nullptr;
}

void RyModuleView::measure()
{
    if (visible())
        Themed::measure();
}

void RyModuleView::layOut(QSizeF size)
{
    // A size that arrives while the view is hidden is dropped, not stored.
    if (visible())
        Themed::layOut(size);
}

} // namespace ry
