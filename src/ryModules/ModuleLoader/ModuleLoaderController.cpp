#include "ryModules/ModuleLoader/ModuleLoaderController.h"

#include "ryClasses/RyModule.h"
#include "ryClasses/RyModuleViewContainer.h"
#include "ryCommonLibrary/events/DamagedFileEvent.h"
#include "ryCommonLibrary/tools/RegExpWatcher.h"
#include "ryComponents/text/RyLabel.h"
#include "ryCore/structureManager/StructureController.h"
#include "ryCore/uiManager/Library.h"
#include "ryCore/uiManager/UIController.h"
#include "ryPlatform/Trace.h"
#include "ryPlatform/classes/Package.h"
#include "ryPlatform/events/ErrorEvent.h"
#include "ryPlatform/files/Files.h"
#include "ryPlatform/files/Storage.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace ry {

namespace {

const QString packagePrefix = QStringLiteral("Qelvo_Module_");
const QString packageFolder = QStringLiteral("modules");

/// The identifier comes from the server, so it must not lead out of the folder.
Result<QString> packagePath(const QString& moduleID)
{
    return files::resolveInside(storage::path(packageFolder), packagePrefix + moduleID + package::suffix);
}

/// A package that never arrived was most often listed under another name, or not at all.
Failure missingPackage(const QString& path, const QString& moduleID)
{
    return {QStringLiteral("There is no package %1: list %2 as a resource of the structure's category modules, which "
                           "needs prefix=\"%3\" and fileType=\"%4\"")
                .arg(path, moduleID, packagePrefix, package::suffix),
            QStringLiteral("MODULE_PACKAGE_MISSING ") + packagePrefix + moduleID + package::suffix};
}

/// Names what the package should have registered and did not, and the modules that it does register.
Failure missingClasses(const Library& library, const QString& moduleID)
{
    const ClassRegistry& classes = *library.applicationDomain();
    QStringList missing;
    if (const QString view = RyModule::viewClassName(moduleID); !classes.find<RyModuleView>(view))
        missing << view;
    if (const QString controller = RyModule::controllerClassName(moduleID);
        !classes.find<RyModuleController>(controller))
        missing << controller;
    const QStringList modules = library.registered().filter(QRegularExpression(R"(^ryModules\..*::)"));
    const QString registered = modules.isEmpty() ? QStringLiteral("no module") : modules.join(u' ');
    return {QStringLiteral("The package does not register %1, but %2: its qelvoRegisterClasses must call "
                           "RyModule::registerClasses<%3View, %3Controller>(registry, \"%3\")")
                .arg(missing.join(QStringLiteral(" or ")), registered, moduleID),
            QStringLiteral("MODULE_WITHOUT_CLASSES %1\nMODULE_REGISTERS %2")
                .arg(missing.join(u' '), modules.isEmpty() ? QStringLiteral("NO_MODULE") : modules.join(u' '))};
}

} // namespace

ModuleLoaderController::ModuleLoaderController() = default;
ModuleLoaderController::~ModuleLoaderController() = default;

void ModuleLoaderController::build(const XML&)
{
    setLoading(true);
}

void ModuleLoaderController::validChange()
{
    // Once there is a real module, the flag is that one's.
    if (!_module)
        setValid(false);
}

void ModuleLoaderController::load(StructureController& modules, UIController& ui)
{
    _modules = &modules;
    _ui = &ui;

    const Result<QString> path = packagePath(moduleID());
    if (!path) {
        fail(path.failure());
    } else if (const Library* loaded = ui.getLibrary(*path)) {
        createModule(*loaded);
    } else {
        _library = std::make_unique<Library>(*path, moduleID());
        _library->addEventListenerOnce(Event::COMPLETE, this, &ModuleLoaderController::libraryLoaded);
        _library->addEventListenerOnce(ErrorEvent::ERROR, this, [this, path = *path](const ErrorEvent& error) {
            if (!QFileInfo::exists(path))
                return fail(missingPackage(path, moduleID()));
            // The file stays until an update replaces it, so each start says why the module is missing, and what the
            // next start does about it. The dialog hears that from whoever forgets the file, once for all its modules.
            DamagedFileEvent unusable(packageFolder + u'/' + QFileInfo(path).fileName(), error.text,
                                      error.code == package::refusalCode);
            fail({error.text, error.remedy}, unusable.notice());
            _ui->dispatchEvent(unusable);
        });
        _library->load();
    }
}

void ModuleLoaderController::libraryLoaded()
{
    const Library& library = *_library;
    _ui->addLibrary(std::move(_library));
    createModule(library);
}

void ModuleLoaderController::createModule(const Library& library)
{
    const ClassRegistry& classes = *library.applicationDomain();
    _module = std::make_unique<RyModule>(classes.find<RyModuleView>(RyModule::viewClassName(moduleID())),
                                         classes.find<RyModuleController>(RyModule::controllerClassName(moduleID())));
    if (!_module->moduleController()) {
        _module.reset();
        fail(missingClasses(library, moduleID()));
        return;
    }
    _module->moduleController()->addEventListenerOnce(Event::COMPLETE, this, &ModuleLoaderController::swapIn);
    _module->init(dataController, structureController, uiController, structureXML);
}

void ModuleLoaderController::swapIn()
{
    const QString moduleName = name();
    RyModuleController* loaded = _module->moduleController();
    RyModule* placeholder = _modules->switchLoadedModule(moduleName, std::move(_module));
    if (validFlag)
        validFlag->removeEventListeners(this);
    // A module that never sets `loading` would otherwise be left with the placeholder's "false".
    loaded->claimValidFlag();
    if (view()->viewContainer()->currentView() == view())
        _ui->showView(moduleName);
    placeholder->destroy(false);
    dispatchEvent(Event::COMPLETE);
}

void ModuleLoaderController::fail(const Failure& reason, const QString& fate)
{
    const QString moduleName = name();
    trace(QStringLiteral("The module \"%1\" cannot be loaded: %2").arg(moduleName, reason.text));
    setLoading(false);
    // A label is the module's name in the user's words, where the structure gives one.
    QStringList lines{QStringLiteral("ERROR_LOADING_MODULE ") + (label().isEmpty() ? moduleName : label())};
    if (!reason.remedy.isEmpty())
        lines << reason.remedy;
    for (const QString& line : lines)
        _ui->showError(line);
    if (!fate.isEmpty())
        lines << fate;
    // Once the dialog is dismissed, the region tells which module it lacks and why, and does not stand blank.
    view()->applyTheme(*view()->add<RyLabel>("loadFailure", With::left(20), With::right(20), With::centered,
                                             Style::textAlign(TextAlign::Center), Style::translation(true),
                                             With::text(lines.join(u'\n'))));
}

void ModuleLoaderController::destroy()
{
    _library.reset();
    if (_module) {
        if (RyModuleController* building = _module->moduleController())
            building->removeEventListeners(this);
        _module->destroy(false);
    }
}

} // namespace ry
