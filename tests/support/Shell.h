#pragma once

#include "app/ShellWindow.h"
#include "ryClasses/RyModuleView.h"
#include "ryClasses/RyPopUp.h"
#include "ryCore/dataManager/DataController.h"
#include "ryCore/structureManager/StructureController.h"
#include "ryCore/uiManager/UIController.h"
#include "ryToolkit/layout/VGroup.h"
#include "support/UI.h"

namespace ry::test {

/// Holds the window and the controllers of a `Shell`, which must exist before its user.
struct ShellParts {
    ShellParts(QSizeF size, int densityClass);

    ShellWindow stage;
    DataController data;
    UIController ui{stage.regions(), *stage.popUpContainer};
    StructureController structure;
};

/// The application without its start-up, and a user in front of it: the real window, controllers and theme, with an
/// empty module `resources` on screen. It freezes the clock. Make a `ScriptedDevice` before it.
///
///     Shell shell;
///     auto* field = shell.addField<RyDCInput>(shell.node("plate"), XML("plate", {XML("label", "Plate")}));
///     shell.click(field);
///     shell.click(shell.front<RyPopUpKeyboard>()->buttonClose);
class Shell : public ShellParts, public User {
public:
    explicit Shell(QSizeF size = {1280, 800}, int densityClass = Stage::authoringDensity);

    /// Adds an element to `form` as `DisplayObject::add` does, themes it and settles.
    template<typename T>
    T* add(const auto&... settings)
    {
        T* element = form->add<T>(settings...);
        showThemed(*element);
        return element;
    }

    /// Adds a form field over the full width, bound to the node.
    template<typename Field>
    Field* addField(const XML& dataNode, const XML& structureNode, const auto&... settings)
    {
        Field* field = form->add<Field>(With::fullWidth, settings...);
        field->init(&data, &ui, dataNode, structureNode);
        showThemed(*field);
        return field;
    }

    /// The element `form.<name>` of the data layer, made with that text when it is missing.
    XML node(const QString& name, const QString& text = {});

    /// Shows a dialog with the controllers and the structure, and settles. Nobody hides it on its answer.
    template<typename Dialog>
    Dialog* open(const XML& structureNode = XML("structure"))
    {
        return static_cast<Dialog*>(open(Class<RyPopUp>::of<Dialog>(), structureNode));
    }

    /// The front dialog after settling; null when none is shown or it is of another class.
    template<typename Dialog = RyPopUp>
    Dialog* front()
    {
        settle();
        return dynamic_cast<Dialog*>(stage.popUpContainer->frontPopUp());
    }

    /// The untranslated messages of the error dialog, if that is shown.
    QStringList errors() const;

    /// A column that fills the view on screen.
    VGroup* form;

private:
    void showThemed(DisplayObject& element);
    IRyPopUp* open(Class<RyPopUp> dialogClass, const XML& structureNode);
};

} // namespace ry::test
