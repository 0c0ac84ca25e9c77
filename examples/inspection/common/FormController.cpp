/*
 * Turns an XML structure into a working form. build() creates only columns and cards and queues
 * their rows; buildElement() then makes one queued row per call, and bind() ties each field to its
 * data node and listeners. Afterwards a change arrives as a field event or as an XML notification,
 * and both lead through settleSoon() to settle(), which renews the validity and saves if a stored
 * value has changed. destroy() stops the watching and the timer before it takes the fields down.
 */
#include "common/FormController.h"

#include "common/FormView.h"
#include "common/Process.h"
#include "common/ServerChoice.h"
#include "common/ServerTable.h"
#include "ryCommonLibrary/tools/XMLMultipleNotifier.h"
#include "ryComponents/indicators/RyLoadingIndicator.h"
#include "ryDynamicComponents/RyDCCheckBox.h"
#include "ryDynamicComponents/RyDCDate.h"
#include "ryDynamicComponents/RyDCInputArea.h"
#include "ryDynamicComponents/RyDCNumber.h"
#include "ryDynamicComponents/RyDCYesNoBox.h"
#include "ryPopUps/RyPopUpDataList.h"
#include "ryToolkit/layout/HGroup.h"

using namespace ry;

namespace inspection {
namespace {

/// An entry of the build queue.
struct Row {
    // A bare pointer, so the card has to stay in the view until its last row is built.
    Group* card;
    XML structure;
};

constexpr qreal areaHeight = 150;
constexpr qreal buttonHeight = 44;

/// Null for a type that is no field.
RyDynamicComponent* addField(Group& card, const QString& type)
{
    if (type == u"input")
        return card.add<RyDCInput>();
    if (type == u"area")
        return card.add<RyDCInputArea>(With::height(areaHeight));
    if (type == u"number")
        return card.add<RyDCNumber>(Style::dynamicIcon("Input_Numpad"));
    if (type == u"date")
        return card.add<RyDCDate>(Style::dynamicIcon("Input_Calendar"));
    if (type == u"check")
        return card.add<RyDCCheckBox>([](RyDCCheckBox& box) { box.setFullSizeCheck(true); });
    if (type == u"yesNo")
        return card.add<RyDCYesNoBox>();
    if (type == u"combo")
        return card.add<ServerChoice>();
    return nullptr;
}

} // namespace

void FormController::build(const XML& structure)
{
    // The stored values must be in the nodes before any row is bound, because bind() checks
    // whether a node is empty to decide on a suggestion.
    process::resume(*dataController, *uiController);
    // Watching starts after the restore, so the values copied in are not reported here as changes.
    XMLMultipleNotifier::watchXML(dataXML, this);

    auto& form = static_cast<FormView&>(*view());
    form.setId(name());
    for (const XML& cards : structure.children("column")) {
        Group& column = form.addColumn();
        for (const XML& rows : cards.children()) {
            Group& card = form.addCard(column, rows.name(), rows.attribute("label"));
            for (const XML& row : rows.children())
                buildElementQueue.emplace_back(Row{&card, row});
        }
    }
}

/// The form takes its placeholder's place at once and fills up in plain view, which is too brief for an indicator.
void FormController::buildElementStart()
{
    RyModuleController::buildElementStart();
    view()->loadingIndicator()->setShown(false);
    dispatchEvent(Event::COMPLETE);
}

void FormController::buildElement(const std::any& entry)
{
    const auto& [card, structure] = std::any_cast<const Row&>(entry);
    // The card's earlier children have their theme already. With just the title in the card, known
    // is 1 and theming starts at index 1; a row that adds nothing skips the loop.
    const int known = card->numElements();
    addRow(*card, structure);
    for (int index = known; index < card->numElements(); ++index)
        view()->applyTheme(*card->elementAt(index));
}

void FormController::addRow(Group& card, const XML& structure)
{
    const QString type = structure.attribute("type");
    if (RyDynamicComponent* field = addField(card, type)) {
        if (structure.flag("editable"))
            field->setStyle(Style::dynamicHoverColor, "hoverColor1");
        field->setPadding(10, 5);
        bind(*field, createNode(structure.name(), structure.flag("noSave")), structure);
    } else if (type == u"table") {
        // The table's node is marked noSave, so paging through it neither marks the form as
        // changed nor reaches the process file. The table is not in _fields and has no say in the
        // validity.
        card.add<ServerTable>(structure.name(), With::fullWidth, With::padding(10, 5))
            ->init(*dataController, *uiController, createNode(structure.name(), /*noSave=*/true), structure);
    } else if (type == u"search") {
        // The structure is captured by value, since the click comes long after this call.
        addButton(card, structure, [this, structure] { search(structure); });
    } else {
        uiController->showError("ERROR_UNKNOWN_FIELD " + structure.name());
    }
}

void FormController::bind(RyDynamicComponent& field, const XML& node, const XML& structure)
{
    // The structure's name becomes the element's id, by which setValue() finds it again.
    DisplayObject::configure(field, structure.name(), With::fullWidth);
    for (const auto type : {Event::CHANGE, Event::SELECT})
        field.addEventListener(type, this, &FormController::settleSoon);
    // Held weakly: the card owns the field, and an entry may turn null.
    _fields.emplace_back(&field);
    // With clears set to "model", each change of this field empties the node or choice named
    // model. A SELECT event alone does not.
    if (const QString dependent = structure.attribute("clears"); !dependent.isEmpty())
        field.addEventListener(Event::CHANGE, this, [this, dependent] { setValue(dependent, {}); });

    // A `value` overwrites the node at every start, and so would undo what the inspector has entered. An editable field
    // gets it only as a first suggestion.
    const XML applied = structure.copy();
    // If the node holds 12 and the structure suggests 0, the attribute is dropped and 12 stays; an
    // empty node takes the 0. The removal is done on a copy, so the module's structure keeps its
    // attributes.
    if (applied.flag("editable") && !node.toString().isEmpty())
        applied.removeAttribute("value");
    // These are the form's, and a field would trace them as names that no field reads.
    for (const char* formsOwn : {"type", "clears", "noSave"})
        applied.removeAttribute(formsOwn);
    // Comes last, so the listeners above already hear whatever the field reports while it starts.
    field.init(dataController, uiController, node, applied);
}

void FormController::addButton(Group& card, const XML& structure, std::function<void()> onClick)
{
    auto* button =
        card.add<HGroup>(With::fullWidth, With::padding(10, 6))
            ->add<RyButton>(structure.name(), With::fullWidth, With::minHeight(buttonHeight), Style::translation(true),
                            With::label(structure.attribute("label")), Style::dynamicIcon(structure.attribute("icon")));
    // Changes only the colours; a primary button behaves like the others.
    if (structure.flag("primary")) {
        DisplayObject::configure(
            *button, Style::dynamicColor("buttonColor2Content"), Style::dynamicColorUp("buttonColor2Up"),
            Style::dynamicColorBorder("buttonColor2Border"), Style::dynamicColorDown("buttonColor2Down"),
            Style::dynamicColorBorderDown("buttonColor2BorderDown"));
    }
    button->addEventListener(MouseEvent::CLICK, this, std::move(onClick));
}

void FormController::destroy()
{
    XMLMultipleNotifier::unwatchXML(dataXML, this);
    _settling.stop();
    // The dialog's callback uses this module and must not run after it is gone.
    _picker.hide();
    // The list is emptied first, so anything that runs while a field is destroyed finds no
    // half-destroyed fields in it.
    for (RyDynamicComponent* field : std::exchange(_fields, {})) {
        if (field)
            field->destroy();
    }
}

// Saving and validity

void FormController::xmlNotification(const XMLChange& change)
{
    // Climbs from the changed node to the module's own. If a value lies two levels below a noSave
    // node, the third step finds the flag and returns, with no save and no timer. The validity
    // still follows, since a bound field's own events call settleSoon().
    for (XML node = change.target; node != dataXML && node; node = node.parent()) {
        if (node.flag("noSave") || node.name() == u"moduleFlags")
            return;
    }
    // While the form is built, its fields only write back what they have read.
    _hasUnsavedValues |= !loading();
    settleSoon();
}

/// One tap may write many nodes, and is worth one save.
void FormController::settleSoon()
{
    // Keeps a late event from restarting the timer that destroy() has stopped.
    if (!isDestroyed())
        _settling.startOnce({});
}

void FormController::settle()
{
    validChange();
    // The flag is reset before the save, so a change made during it counts for the next one.
    if (std::exchange(_hasUnsavedValues, false))
        process::save(*dataController, *uiController);
}

namespace {

// A field that is gone or hidden cannot block the form, even if its value is invalid.
bool isInOrder(const RyDynamicComponent* field)
{
    return !field || !field->visible() || field->valid();
}

} // namespace

void FormController::validChange()
{
    // Not valid while loading, as rows still in the queue have not been judged. A loaded form
    // without fields is valid, because all_of() holds for an empty list.
    setValid(!loading() && std::ranges::all_of(_fields, isInOrder));
}

QStringList FormController::fieldsNotInOrder() const
{
    QStringList lines;
    for (const RyDynamicComponent* field : _fields) {
        // A null entry counts as in order, so the field dereferenced below exists.
        if (!isInOrder(field))
            lines << whatIsAmiss(*field);
    }
    return lines;
}

QStringList FormController::whatIsAmiss(const RyDynamicComponent& field) const
{
    return {field.label()};
}

// The search

void FormController::search(const XML& structure)
{
    // Marked noSave, so the dialog's list and pager state stays out of the process file.
    const XML node = createNode(structure.name(), /*noSave=*/true);
    // Each entry under fill names a form field and, as its text, a key of the selected row. An
    // entry plate with the text number copies the row's number into the field plate.
    auto* dialog = _picker.show<RyPopUpDataList>(*uiController, [this, structure](RyPopUpDataList& picker) {
        for (const XML& entry : structure.child("fill").children())
            setValue(entry.name(), rows::textAt(picker.selectedItem, entry.text()));
    });
    dialog->initControllers(dataController, uiController);
    dialog->listXML = node.ensureChild("list");
    dialog->pagerXML = node.ensureChild("pager");
    dialog->setStructureXML(structure);
}

void FormController::setValue(const QString& field, const QString& value)
{
    // A choice must go through choose(), which also handles its options when there is no server.
    // For any other name the text goes into the data node, which createNode() supplies even if no
    // field shows it.
    if (auto* choice = dynamic_cast<ServerChoice*>(view()->findElement(field)))
        choice->choose(value);
    else
        createNode(field).setText(value);
}

} // namespace inspection
