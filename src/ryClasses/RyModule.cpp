/*
 * Ties one view to one controller, both made from registered classes, and passes calls on to the
 * controller while it lives. `init` gives the view its region before it starts the controller,
 * because the controller's own `init` adds the view to whatever region it finds there. `destroy`
 * ends the controller first and the view second.
 */
#include "ryClasses/RyModule.h"

#include "ryClasses/RyModuleViewContainer.h"

namespace ry {

namespace {

constexpr int mainRegion = 0;

} // namespace

QString RyModule::viewClassName(const QString& moduleID)
{
    return QStringLiteral("ryModules.%1::%1View").arg(moduleID);
}

QString RyModule::controllerClassName(const QString& moduleID)
{
    return QStringLiteral("ryModules.%1::%1Controller").arg(moduleID);
}

RyModule::RyModule(Class<RyModuleView> viewClass, Class<RyModuleController> controllerClass)
{
    if (!viewClass || !controllerClass)
        return;
    // Ownership goes from the unique pointer to a weak one, so the destructor has to delete the
    // view itself if it still exists.
    view = viewClass.create().release();
    controller = controllerClass.create();
    controller->setView(view);
    view->setController(controller.get());
}

RyModule::~RyModule()
{
    destroy(false);
    // The controller goes first, since it may hold pointers into the view.
    controller.reset();
    delete view.get();
}

RyModule* RyModule::init(IDataController* dataController, IStructureController* structureController,
                         IUIController* uiController, const XML& structure)
{
    if (!moduleView())
        return this;

    IRyModuleViewContainer* region = uiController->getViewContainer(structure.intAttribute("viewParentIndex"));
    if (!region)
        region = uiController->getViewContainer(mainRegion);
    // A region of another type casts to null, and the controller then leaves the view unplaced.
    view->setViewContainer(dynamic_cast<RyModuleViewContainer*>(region));
    controller->init(dataController, structureController, uiController, structure);
    return this;
}

QString RyModule::name() const
{
    return controller ? controller->name() : QString();
}

QString RyModule::label() const
{
    return controller ? controller->label() : QString();
}

RyModuleController* RyModule::moduleController() const
{
    return controller && !controller->isDestroyed() ? controller.get() : nullptr;
}

RyModuleView* RyModule::moduleView() const
{
    return moduleController() ? controller->view() : nullptr;
}

void RyModule::clear()
{
    if (moduleController())
        controller->clearController();
}

void RyModule::destroy(bool deleteData)
{
    if (!moduleController())
        return;
    // The controller marks itself destroyed before it runs any hook, so a nested `destroy` returns
    // at the guard above.
    controller->destroyController(deleteData);
    if (view)
        view->destroyView();
}

} // namespace ry
