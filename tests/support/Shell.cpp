/*
 * Assembles the application's window, data, structure and dialogs for a test. The controllers come
 * first, then the user who shows the window, and only then the form inside the module's view.
 * Whatever is added or opened later is settled before the test gets it back.
 */
#include "support/Shell.h"

#include "ryClasses/RyModule.h"
#include "ryPopUps/RyPopUpError.h"

namespace ry::test {

ShellParts::ShellParts(QSizeF size, int densityClass)
    : structure(data, ui, {}, RyModule::create<RyModuleView, RyModuleController>())
{
    Clock::instance().freeze();
    stage.setDensityClass(densityClass);
    stage.resizeWindow(size);
}

Shell::Shell(QSizeF size, int densityClass)
    : ShellParts(size, densityClass)
    , User(stage)
    , form(structure.getModuleView("resources")->add<VGroup>(With::edges(0)))
{
    ui.showView("resources");
    settle();
}

XML Shell::node(const QString& name, const QString& text)
{
    const XML module = data.createModuleNode("form");
    const XML existing = module.child(name);
    return existing ? existing : module.append(XML(name, text));
}

QStringList Shell::errors() const
{
    // Skips error dialogs that are still in the container but hidden, and takes the first visible
    // one.
    for (const DisplayObject* element : stage.popUpContainer->elements()) {
        if (const auto* dialog = dynamic_cast<const RyPopUpError*>(element); dialog && dialog->visible())
            return dialog->messages();
    }
    return {};
}

void Shell::showThemed(DisplayObject& element)
{
    stage.mainContainer->refreshSkinFunction()(element);
    settle();
}

IRyPopUp* Shell::open(Class<RyPopUp> dialogClass, const XML& structureNode)
{
    IRyPopUp* dialog = ui.showPopUp(dialogClass);
    // The dialog gets its controllers and structure after it is shown, but before `settle`
    // validates it.
    dialog->initControllers(&data, &ui);
    dialog->setStructureXML(structureNode);
    settle();
    return dialog;
}

} // namespace ry::test
