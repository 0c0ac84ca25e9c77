/*
 * Decides which view each screen region shows and spreads changes of skin, language and dialogs to
 * the regions. `showView` and `hideView` find the view through the structure controller, set it in
 * its container and call a hook of its controller. Hooks can call back into this class, so
 * `showView` checks the state again after each step that may have changed it. Opening or hiding a
 * dialog ends in `updateBlur`, which sets the regions' effect from whether any dialog is active.
 */
#include "ryCore/uiManager/UIController.h"

#include "ryClasses/RyModuleController.h"
#include "ryClasses/RyModuleView.h"
#include "ryClasses/RyPopUpContainer.h"
#include "ryCommonLibrary/events/DamagedFileEvent.h"
#include "ryCommonLibrary/events/PopUpEvent.h"
#include "ryCore/structureManager/StructureController.h"
#include "ryCore/uiManager/LanguageChoice.h"
#include "ryCore/uiManager/LanguageLoader.h"
#include "ryCore/uiManager/Library.h"
#include "ryPlatform/Trace.h"
#include "ryPopUps/RyPopUpError.h"

namespace ry {

namespace {

constexpr int shortLanguageLength = 2;

/// Calls the hook of the view's controller, unless the module has been removed meanwhile.
void tell(const RyModuleView& view, void (RyModuleController::*hook)())
{
    if (RyModuleController* controller = view.controller())
        (controller->*hook)();
}

} // namespace

UIController::UIController(Regions regions, RyPopUpContainer& popUpContainer)
    : _regions(std::move(regions))
    , _popUpContainer(popUpContainer)
{
    for (RyModuleViewContainer* each : _regions) {
        // The count is taken before the node is appended, so the regions become "container0",
        // "container1" and so on, with the same name in both trees.
        const QString name = QStringLiteral("container%1").arg(_currentView.childCount());
        each->setCurrentViewXML(_currentView.append(XML(name)));
        each->setLastViewXML(_lastView.append(XML(name)));
    }
    _skinManager->addEventListener(Event::CHANGE, this, &UIController::refreshUI);
    _skinManager->addEventListener(DamagedFileEvent::DAMAGED, this,
                                   [this](DamagedFileEvent damaged) { dispatchEvent(damaged); });
    // Gives the regions and the dialog layer their first theme, without waiting for a `change`.
    refreshUI();
}

UIController::~UIController()
{
    // The dialogs outlive the controllers, so they must let go of them now.
    _popUpContainer.closeAllPopUps();
}

void UIController::init(StructureController* structureController)
{
    _structureController = structureController;
}

IRyModuleViewContainer* UIController::getViewContainer(int index) const
{
    return region(index);
}

RyModuleViewContainer* UIController::region(int index) const
{
    // With two regions, 0 and 1 give a container, while -1 and 2 give null. `std::ssize` is
    // signed, so the comparison with an `int` is too.
    return index >= 0 && index < std::ssize(_regions) ? _regions[index] : nullptr;
}

void UIController::addLibrary(std::unique_ptr<Library> library)
{
    _skinManager->addLibrary(std::move(library));
}

void UIController::refreshUI()
{
    for (RyModuleViewContainer* each : _regions)
        each->refreshSkin(_skinManager.get());
    _popUpContainer.refreshSkin(_skinManager.get());
}

void UIController::setLanguage(const QString& locale)
{
    // Kept before the switch and whatever becomes of it. `setDefaultLanguage` stores nothing, so a
    // default never replaces the user's choice.
    languageChoice::remember(locale);
    switchLanguage(locale);
}

void UIController::setDefaultLanguage(const QString& locale)
{
    switchLanguage(languageChoice::toSpeak(locale));
}

void UIController::switchLanguage(const QString& locale)
{
    // From here on both texts name the language asked for, even while its pack is still loading.
    // "de_DE" gives the short form "de"; a shorter text stays whole.
    _currentLanguage.setText(locale);
    _currentLanguageShort.setText(locale.left(shortLanguageLength));

    // Replacing the previous loader deletes it, which abandons a switch that is still under way.
    _languageLoader = std::make_unique<LanguageLoader>(_currentLanguage.text());
    _languageLoader->addEventListener(DamagedFileEvent::DAMAGED, this,
                                      [this](DamagedFileEvent damaged) { dispatchEvent(damaged); });
    _languageLoader->load();
}

RyModuleView* UIController::findView(const QString& moduleName) const
{
    // The weak reference is null before `init` and once the structure controller is gone; no view
    // is found then.
    RyModuleView* view = _structureController ? _structureController->getModuleView(moduleName) : nullptr;
    if (!view)
        trace(QStringLiteral("There is no view \"%1\"").arg(moduleName));
    return view;
}

void UIController::showView(const QString& moduleName, int regionIndex)
{
    RyModuleView* view = findView(moduleName);
    if (!view)
        return;
    // Any negative index stands for the region that the view already belongs to.
    RyModuleViewContainer* target = regionIndex < 0 ? view->viewContainer() : region(regionIndex);
    if (!target) {
        trace(QStringLiteral("There is no screen region %1").arg(regionIndex));
        return;
    }
    // A view that is already shown there gets no second round of hooks.
    if (target->currentView() == view)
        return;

    tellCurrentViewToHide(*target);
    // The hook may have shown this very view, or removed its module.
    if (target->currentView() == view || !view->controller())
        return;

    if (target != view->viewContainer()) {
        moveView(*view, *target);
        return;
    }
    target->setCurrentView(view);
    // The hook runs only if the view is still current once the container has taken it.
    if (target->currentView() == view)
        tell(*view, &RyModuleController::showView);
}

// Suppose A is current and its `hideView` hook shows B in the same region. The inner `showView`
// finds A in `_leavingViews`, skips its hook and sets B. Back in the outer call, a request for B
// ends there, while a request for C goes on and replaces B.
void UIController::tellCurrentViewToHide(const RyModuleViewContainer& target)
{
    // The view is still current while its hook runs, so a hook that shows another view would be called without end.
    const RyModuleView* current = target.currentView();
    if (!current || std::ranges::count(_leavingViews, current) > 0)
        return;
    // Hooks can nest, so the list works as a stack: inner calls have removed their entries by the
    // time `pop_back` removes this one.
    _leavingViews.push_back(current);
    tell(*current, &RyModuleController::hideView);
    _leavingViews.pop_back();
}

void UIController::moveView(RyModuleView& view, RyModuleViewContainer& target)
{
    trace(QStringLiteral("UIController Move View - some Fishy stuff, need to rework"));
    // The old region must be emptied while `viewContainer` still names it; after
    // `setViewContainer` the same call would reach the new region.
    view.viewContainer()->setCurrentView(nullptr);
    view.setViewContainer(&target);
    target.setCurrentView(&view);
    tell(view, &RyModuleController::moveView);
}

void UIController::hideView(const QString& moduleName)
{
    RyModuleView* view = findView(moduleName);
    if (!view || view->viewContainer()->currentView() != view)
        return;
    // Here the region is emptied before the hook runs, whereas in `tellCurrentViewToHide` the view
    // is still current during its hook.
    view->viewContainer()->setCurrentView(nullptr);
    tell(*view, &RyModuleController::hideView);
}

void UIController::clearView(const QString& moduleName)
{
    // An unknown name is shown to the user as well, beyond the trace that `findView` writes.
    if (const RyModuleView* view = findView(moduleName))
        tell(*view, &RyModuleController::clearController);
    else
        showError(QStringLiteral("MODULE_NOT_DEFINED ") + moduleName);
}

IRyPopUp* UIController::showPopUp(Class<RyPopUp> dialogClass)
{
    IRyPopUp* dialog = _popUpContainer.showPopUp(dialogClass);
    if (!dialog)
        return nullptr;
    // Such a dialog takes the modules off the display list while it is shown; `hidePopUp` and
    // `closeAllPopUps` put them back.
    if (dialog->fpsBoost()) {
        for (RyModuleViewContainer* each : _regions)
            each->removeModulesFromDisplaylist();
    }
    dispatchEvent(PopUpEvent(PopUpEvent::OPEN));
    updateBlur();
    return dialog;
}

IRyPopUp* UIController::hidePopUp(Class<RyPopUp> dialogClass)
{
    IRyPopUp* dialog = _popUpContainer.hidePopUp(dialogClass);
    if (!dialog)
        return nullptr;
    if (dialog->fpsBoost())
        restoreModules();
    finishHiding();
    return dialog;
}

bool UIController::activePopUps() const
{
    return _popUpContainer.activePopUps();
}

void UIController::closeAllPopUps()
{
    _popUpContainer.closeAllPopUps();
    // Which dialogs were open is not known here, so the modules are put back whether or not one of
    // them had removed them.
    restoreModules();
    finishHiding();
}

void UIController::restoreModules()
{
    for (RyModuleViewContainer* each : _regions)
        each->addModulesToDisplaylist();
}

void UIController::finishHiding()
{
    // `OPEN` goes out for each dialog shown, but `CLOSE` only when none is left: with two open,
    // hiding the first sends nothing.
    if (!activePopUps())
        dispatchEvent(PopUpEvent(PopUpEvent::CLOSE));
    updateBlur();
}

void UIController::updateBlur()
{
    for (RyModuleViewContainer* each : _regions)
        each->setPopUpEffect(activePopUps());
}

IRyPopUp* UIController::showError(const QString& message, ServerRequest* failedRequest)
{
    // The cast holds because this opener shows no class but `RyPopUpError`. While that dialog is
    // open, further messages are added to it instead of opening another.
    auto* dialog = static_cast<RyPopUpError*>(_errorOpener.dialog());
    if (!dialog)
        dialog = _errorOpener.show<RyPopUpError>(*this);
    dialog->addError(message, failedRequest);
    return dialog;
}

} // namespace ry
