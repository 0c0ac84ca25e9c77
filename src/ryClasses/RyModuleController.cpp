/*
 * Runs a module from its structure node: creates its data node, places its view, sets up three
 * flags and builds the content, at once or one queued entry a frame. The flags are text in the
 * data node. A rule with children gets a `RegExpWatcher`, while a literal is applied once.
 * Visibility makes a round trip: a rule asks the UI controller, whose calls to `showView` and
 * `hideView` then record the flag. Listeners and hooks may destroy the controller midway, so
 * `_isDestroyed` is tested between steps.
 */
#include "ryClasses/RyModuleController.h"

#include "ryClasses/RyModuleView.h"
#include "ryClasses/RyModuleViewContainer.h"
#include "ryCommonLibrary/tools/RegExpWatcher.h"

namespace ry {

namespace {

constexpr QLatin1String flagsName("moduleFlags");

QString textOf(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

/// A flag's rule is a literal, such as "true", or an expression with the children `dynExp` and `regExp`.
bool isExpression(const XML& rule)
{
    return rule.childCount() > 0;
}

} // namespace

RyModuleController::RyModuleController() = default;
RyModuleController::~RyModuleController() = default;

RyModuleController* RyModuleController::init(IDataController* data, IStructureController* modules, IUIController* ui,
                                             const XML& structure)
{
    dataController = data;
    structureController = modules;
    uiController = ui;
    structureXML = structure;
    // `name()` reads this node, so it must exist before a rule asks the UI controller for the
    // module by name.
    dataXML = data->createModuleNode(structure.name());
    if (_view && _view->viewContainer())
        _view->viewContainer()->addView(_view);

    // Each step runs listeners or hooks, and any of them may remove the module.
    using Self = RyModuleController;
    // `createFlags` has to come first: `flag` only looks elements up, and the rules write to what
    // it finds.
    for (const auto step : {&Self::createFlags, &Self::applyVisibleRule, &Self::applyIncludedRule,
                            &Self::applyValidRule, &Self::startBuild}) {
        if (!_isDestroyed)
            (this->*step)();
    }
    return this;
}

void RyModuleController::createFlags()
{
    const XML flags = createNode(flagsName);
    for (const auto& [name, initial] : {std::pair{"visible", false}, {"included", true}, {"valid", true}}) {
        // A flag that the node already holds keeps its value. A node with only `visible` gains
        // `included` and `valid`, both "true".
        if (!flags.child(name))
            flags.append(XML(name, textOf(initial)));
    }
}

void RyModuleController::applyVisibleRule()
{
    const XML rule = structureXML.child("visibleExp");
    if (isExpression(rule)) {
        visibleFlag = std::make_unique<RegExpWatcher>(rule, dataController, flag("visible"));
        visibleFlag->addEventListener(Event::CHANGE, this, [this] { requestVisibility(visibleFlag->value()); });
        // The listener was attached after the watcher was made, so the first value is requested by
        // hand.
        requestVisibility(visibleFlag->value());
    } else if (rule) {
        flag("visible").setText(rule.text());
        requestVisibility(rule.isTrue());
    }
}

void RyModuleController::applyIncludedRule()
{
    const XML rule = structureXML.child("includedExp");
    if (isExpression(rule))
        includedFlag = std::make_unique<RegExpWatcher>(rule, dataController, flag("included"));
    if (rule)
        setIncluded(includedFlag ? includedFlag->value() : rule.isTrue());
}

void RyModuleController::applyValidRule()
{
    const XML rule = structureXML.child("validExp");
    if (isExpression(rule)) {
        // Unlike the other two, this watcher is not given the flag's element, because `valid`
        // depends on `loading` as well. `validChange` combines the two and writes the result.
        validFlag = std::make_unique<RegExpWatcher>(rule, dataController);
        validFlag->addEventListener(Event::CHANGE, this, &RyModuleController::validChange);
    }
    if (rule)
        setValid(validFlag ? validFlag->value() : rule.isTrue());
}

void RyModuleController::startBuild()
{
    {
        // The inner scope ends the trace before listeners of `Event::COMPLETE` run, so their
        // lookups are not reported as the module's.
        const XML::MissingChildTrace lookups = traceStructureLookups();
        build(XML(structureXML));
    }
    if (_isDestroyed)
        return;
    if (buildElementQueue.empty())
        dispatchEvent(Event::COMPLETE);
    else
        buildElementStart();
}

/// What the module's own code looks up in its structure by name is most often there; one that is missing is most often
/// misspelt on one side, and the field that gets the null element would show no label and take no rules.
XML::MissingChildTrace RyModuleController::traceStructureLookups() const
{
    return XML::MissingChildTrace(structureXML, QStringLiteral("the module ") + name());
}

void RyModuleController::buildElementStart()
{
    // The timer starts before `setLoading`, whose change to `valid` may lead a listener to destroy
    // the module. `destroyController` then stops a running timer; in the other order, the timer
    // would start on a destroyed controller.
    _buildTimer.startFrames();
    setLoading(true);
}

void RyModuleController::buildNextElement()
{
    // With two entries queued, the first two ticks build one each, and the third finds the queue
    // empty and finishes. Entries added by `buildElement` simply prolong this.
    if (buildElementQueue.empty()) {
        _buildTimer.stop();
        buildElementReady();
        return;
    }
    // The entry is moved out before it is built, so `buildElement` may change the queue without
    // touching its own argument.
    const std::any entry = std::move(buildElementQueue.front());
    buildElementQueue.pop_front();
    const XML::MissingChildTrace lookups = traceStructureLookups();
    buildElement(entry);
}

void RyModuleController::buildElementReady()
{
    setLoading(false);
    if (!_isDestroyed)
        dispatchEvent(Event::COMPLETE);
}

RyModuleView* RyModuleController::view() const
{
    return _view;
}

void RyModuleController::setView(RyModuleView* view)
{
    _view = view;
}

bool RyModuleController::loading() const
{
    return _view && _view->loading();
}

void RyModuleController::setLoading(bool loading)
{
    if (_view)
        _view->setLoading(loading);
    validChange();
}

void RyModuleController::claimValidFlag()
{
    // Every `setValid` counts as a write, including one from a literal rule or from `setLoading`.
    if (!_hasWrittenValid)
        validChange();
}

void RyModuleController::validChange()
{
    setValid(!loading() && (!validFlag || validFlag->value()));
}

void RyModuleController::showView()
{
    // The flag is recorded before the hook runs, and a listener to that change may destroy the
    // module, hence the second check.
    recordVisibility(true);
    if (!_isDestroyed)
        onShowView();
}

void RyModuleController::hideView()
{
    recordVisibility(false);
    if (!_isDestroyed)
        onHideView();
}

void RyModuleController::requestVisibility(bool visible)
{
    if (!uiController)
        return;
    if (visible)
        uiController->showView(name());
    else
        uiController->hideView(name());
}

void RyModuleController::recordVisibility(bool visible)
{
    // With an expression for `visible`, the flag's element was handed to the watcher, so the UI
    // controller's calls must not overwrite the rule's result.
    if (dataXML && !visibleFlag)
        createNode(flagsName).setChildText("visible", textOf(visible));
}

void RyModuleController::destroyController(bool deleteData)
{
    // Set before anything else, so that a nested call from the `destroy` hook or a listener ends
    // here.
    if (std::exchange(_isDestroyed, true))
        return;

    _buildTimer.stop();
    // One of the flags may be in the middle of telling its change, so they are only deleted with the controller.
    for (RegExpWatcher* watcher : {visibleFlag.get(), includedFlag.get(), validFlag.get()}) {
        if (watcher) {
            watcher->removeEventListeners(this);
            watcher->destroy();
        }
    }
    destroy();
    // The node is deleted by `name()`, which reads `dataXML`, so this has to come before the
    // members are cleared.
    if (deleteData && dataController && dataXML)
        dataController->deleteModuleNode(name());

    dataController = nullptr;
    structureController = nullptr;
    uiController = nullptr;
    dataXML = {};
    _view = nullptr;
}

XML RyModuleController::createNode(const QString& name, bool noSave)
{
    XML node = dataXML.ensureChild(name);
    if (noSave)
        node.setAttribute("noSave", textOf(true));
    return node;
}

XML RyModuleController::flag(QAnyStringView name) const
{
    return dataXML.child(flagsName).child(name);
}

bool RyModuleController::included() const
{
    return flag("included").isTrue();
}

void RyModuleController::setIncluded(bool included)
{
    flag("included").setText(textOf(included));
}

bool RyModuleController::valid() const
{
    return flag("valid").isTrue();
}

void RyModuleController::setValid(bool valid)
{
    _hasWrittenValid = true;
    // Once the module is destroyed there is no node, and a late `setLoading` ends here without
    // effect.
    if (const XML node = flag("valid"))
        node.setText(textOf(valid));
}

bool RyModuleController::isVisible() const
{
    return flag("visible").isTrue();
}

void RyModuleController::setIsVisible(bool visible)
{
    if (visible)
        showView();
    else
        hideView();
}

} // namespace ry
