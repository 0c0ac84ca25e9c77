#include "ryClasses/RyModuleViewContainer.h"

#include "ryClasses/RyModuleController.h"
#include "ryClasses/RyModuleView.h"

namespace ry {

namespace {

constexpr BlurFilter popUpBlur{.blurX = 4, .blurY = 2, .quality = 3};

} // namespace

void RyModuleViewContainer::addView(RyModuleView* view)
{
    view->setVisible(false);
    addElement(view);
    applyTheme(*view);
}

void RyModuleViewContainer::removeView(RyModuleView* view)
{
    // The current view need not be an element: it may be off the display, or moved here from another region.
    if (view == _currentView)
        setCurrentView(nullptr);
    std::erase_if(_keptElements, [view](const DisplayObject* kept) { return kept == view; });
    if (view->parentElement() == this)
        removeElement(view);
}

RyModuleView* RyModuleViewContainer::currentView() const
{
    return _currentView;
}

void RyModuleViewContainer::setCurrentView(RyModuleView* view)
{
    if (view == _currentView)
        return;

    // The name is kept, since a view that is being destroyed has lost it by the time it leaves.
    const QString previousName =
        std::exchange(_currentViewName, view && view->controller() ? view->controller()->name() : QString());
    RyModuleView* previous = std::exchange(_currentView, view);
    if (previous)
        previous->setVisible(false);
    if (view)
        view->setVisible(true);

    // The records come last, as those who watch them may switch the view again.
    if (previous && _lastViewXML)
        _lastViewXML.setText(previousName);
    if (_currentViewXML)
        _currentViewXML.setText(_currentViewName);
}

void RyModuleViewContainer::refreshSkin(IDynamicSkinManager* manager)
{
    _walk.setSkinManager(manager);
    _walk.refreshElements(*this);
    for (const Weak<DisplayObject>& kept : std::vector(_keptElements)) {
        if (kept)
            applyTheme(*kept);
    }
    dispatchEvent(IDynamicSkinComponent::SKIN_CLASS_UPDATED);
}

void RyModuleViewContainer::setPopUpEffect(bool active)
{
    setFilter(active ? Filter(popUpBlur) : Filter());
}

void RyModuleViewContainer::removeModulesFromDisplaylist()
{
    _keptElements.insert(_keptElements.end(), elements().begin(), elements().end());
    removeAllElements();
}

void RyModuleViewContainer::addModulesToDisplaylist()
{
    for (const Weak<DisplayObject>& kept : std::exchange(_keptElements, {})) {
        if (kept)
            addElement(kept);
    }
}

} // namespace ry
