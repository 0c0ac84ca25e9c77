/*
 * Keeps the options on offer, the selection of the combo box and the bound node in step. Options
 * arrive through `setDataProvider`, from the structure or from a server request, and
 * `selectStoredValue` then looks for the node's key among them. A pick by the user runs the other
 * way, through `pickOption` and `save`, which writes the node and dispatches the events. Both ways
 * put the choice on screen with `showChoice`. `_valueIsPending` decides whether a stored value
 * that is missing from the list may still become an option.
 */
#include "ryDynamicComponents/RyDCComboBox.h"
#include "ryClasses/StructureVocabulary.h"

#include "ryCommonLibrary/dataStructures/DCombo.h"
#include "ryCommonLibrary/tools/server/ServerRequest.h"
#include "ryPlatform/Trace.h"

namespace ry {

namespace {

// Evaluated at start-up for its registration alone; nothing reads the variable.
[[maybe_unused]] const bool vocabulary = StructureVocabulary::add<RyDCComboBox>(
    {"simpleValue", "customValue", "loadedOption", "comboBox", "otherValue", "noEntryValue"});

constexpr std::chrono::milliseconds longPressTime{1000};

constexpr QLatin1String otherKey("SONSTIGES");
constexpr QLatin1String otherName("OTHERS");
constexpr QLatin1String noEntryKey("null");
constexpr QLatin1String noEntryName("NOENTRY");

/// One field for each child element.
RowObject fieldsOf(const XML& element)
{
    // Of several children with the same name, the last one wins.
    RowObject fields;
    for (const XML& child : element.children())
        fields[child.name()] = child.text();
    return fields;
}

QString childNameOf(QString dataField)
{
    return dataField.replace(u'.', u'_');
}

} // namespace

RyDCComboBox::RyDCComboBox(bool skipDefaults)
{
    useEnabledState(State::normal);
    setStyle(Style::dynamicBorderColor, "borderColor");
    if (skipDefaults)
        return;
    useDataStructure<DCombo>();
    useSkin("RyDCComboBoxSkin");
}

RyDCComboBox::~RyDCComboBox() = default;

void RyDCComboBox::setFriendlyNameField(const QString& name)
{
    // Stores the new name and compares the old one with it in a single step. Without a combo box
    // there is nothing to redraw, and `setUpCombo` hands the name over later.
    if (std::exchange(_friendlyNameField, name) == name || !itemCombo)
        return;
    itemCombo->setLabelField(name);
    // The stored custom name is passed along, because `showChoice` would otherwise put the
    // option's label in its place.
    showChoice(itemCombo->selectedIndex(), hasValue() ? storedCustomName() : QString());
}

void RyDCComboBox::setEditable(bool editable)
{
    DialogField::setEditable(editable);
    if (itemCombo)
        itemCombo->setShown(editable);
    showEditIcon();
}

void RyDCComboBox::destroy()
{
    DialogField::destroy();
    // The request and the timer call back into this field, so both end before its parts are taken
    // down.
    _request.reset();
    _dataProvider.reset();
    _longPress.stop();
    for (UIComponent* part :
         std::initializer_list<UIComponent*>{itemCombo, itemEditIcon, itemLoading, itemRefreshButton}) {
        if (part) {
            part->removeEventListeners(this);
            part->destroy();
        }
    }
    if (itemCombo)
        itemCombo->discard();
    itemCombo.reset();
}

// The structure

void RyDCComboBox::setDefaultValue(const QString& text)
{
    // Where it goes depends on `simpleValue`, which only `build` gets to see.
    _defaultValue = text;
}

void RyDCComboBox::build(const XML& structure)
{
    _simpleValue = structure.flag("simpleValue");
    _customValue = structure.flag("customValue");
    _loadedOption = structure.flag("loadedOption");
    // Set before a list is offered, so that the first one may take in the node's value as an
    // option.
    _valueIsPending = true;
    readShiftMode(structure);
    readOptions(structure);

    const Weak self(this);
    // The default is used up here, so a second `build` does not write it again. Writing it can set
    // off listeners that delete or unbind this field, hence the check that follows.
    if (const QString value = std::exchange(_defaultValue, {}); !value.isEmpty())
        writeDefaultValue(_simpleValue ? dataXML() : dataXML().ensureChild("shortname"), value);
    if (!self || !dataStructure())
        return;

    // Without a URL, a list that was set earlier is kept. Otherwise an empty array is set, which
    // counts as a list and so completes it with the structure's options; `std::nullopt` would mean
    // that there is none.
    if (const XML url = structure.child("comboBox").child("dataProvider"))
        setDataProviderURL(url.text());
    else if (!_dataProvider)
        setDataProvider(QJsonArray());
}

void RyDCComboBox::readOptions(const XML& structure)
{
    const XML comboBox = structure.child("comboBox");
    // Both field names are read before any option is made, since `makeOption` files the key and
    // the name under them.
    setShortNameField(comboBox.attribute("shortNameField", _shortNameField));
    setFriendlyNameField(comboBox.attribute("friendlyNameField", _friendlyNameField));

    _customOptions = {};
    for (const XML& option : comboBox.children("option"))
        _customOptions.append(fieldsOf(option));
    // "Trailer,Caravan" gives two options, each with the same text as key and name. Blanks after a
    // comma are not trimmed.
    if (const XML options = comboBox.child("options")) {
        for (const QString& entry : options.text().split(u','))
            _customOptions.append(makeOption(entry, entry));
    }
    if (structure.flag("otherValue"))
        _customOptions.append(makeOption(otherKey, otherName));
    if (structure.flag("noEntryValue"))
        _customOptions.append(makeOption(noEntryKey, noEntryName));

    // Paths in the structure replace those given to `setDataFields`; without any, the earlier ones
    // stay.
    if (comboBox.child("dataField"))
        _dataFields.clear();
    for (const XML& path : comboBox.children("dataField"))
        _dataFields << path.text();
}

RowObject RyDCComboBox::makeOption(const QString& key, const QString& friendlyName) const
{
    // The key comes last, so that it holds where both go by one field.
    RowObject option{{_friendlyNameField, friendlyName}};
    option[_shortNameField] = key;
    return option;
}

// The options

void RyDCComboBox::setDataProvider(const std::optional<QJsonArray>& rowObjects)
{
    // The structure's options are appended to each new list, so they follow the server's rows.
    // Without a list, `offerOptions` falls back on them alone.
    _dataProvider.reset();
    if (rowObjects) {
        _dataProvider = rows::objectsOf(*rowObjects);
        for (const QJsonValue option : std::as_const(_customOptions))
            _dataProvider->append(option);
    }
    if (!itemCombo)
        return;

    // The options go to the combo box first, because the search for the stored key runs over what
    // it offers.
    offerOptions();
    if (rowObjects)
        setCurrentState(State::normal);
    // Selecting the stored value also saves it and dispatches events, and a listener may delete
    // this field.
    const Weak self(this);
    selectStoredValue();
    // The structure's options count as well: one server row together with "NOENTRY" makes two, and
    // nothing is chosen.
    if (self && _dataProvider && _dataProvider->size() == 1 && !hasValue() && editable())
        selectItem(keyOf(_dataProvider->first()));
}

void RyDCComboBox::setDataProviderURL(const QString& url)
{
    if (!dataController())
        return trace("A combo box field cannot load its options before init.");
    // The former request is dropped with its pointer, so only the latest URL feeds the list.
    _request = std::make_unique<ServerRequest>(url, dataController(), uiController(), true);
    _request->addEventListener(Event::CLEAR, this, &RyDCComboBox::beginRequest);
    _request->addEventListener(Event::CHANGE, this, [this] { setCurrentState(State::loading); });
    _request->addEventListener(Event::COMPLETE, this, &RyDCComboBox::receiveList);
    // After a failure the request no longer follows its URL by itself, until `beginRequest` turns
    // that on again.
    _request->addEventListener(ErrorEvent::ERROR, this, [this] {
        _request->setAutoRequest(false);
        setCurrentState(State::refresh);
    });

    // Asked for like this, a URL that still lacks a value is no error.
    const Event change(Event::CHANGE);
    _request->makeRequest(&change);
}

void RyDCComboBox::retryRequestDataProvider()
{
    if (_request)
        _request->makeRequest();
}

void RyDCComboBox::beginRequest()
{
    // A retry follows the URL again, whether it comes from the refresh button or from the error dialog.
    _request->setAutoRequest(true);
    dropList();
}

void RyDCComboBox::receiveList()
{
    // An answer may still come after the URL has lost a value, and is then no longer the one that was asked for.
    if (const QJsonValue data = _request->data()[u"data"]; data.isArray() && !_request->currentURL().isEmpty())
        setDataProvider(data.toArray());
    else
        dropList();
}

void RyDCComboBox::dropList()
{
    // Set here because `setDataProvider` changes the state only when it is given a list.
    setCurrentState(State::normal);
    setDataProvider(std::nullopt);
}

void RyDCComboBox::offerOptions()
{
    // A list stands for the data that its URL was formed from. Once the URL can no longer be formed, or while a new
    // one loads, none of its options may be picked.
    itemCombo->setDataProvider(_dataProvider.value_or(_customOptions));
}

QString RyDCComboBox::keyOf(const QJsonValue& option) const
{
    return rows::toText(option[_shortNameField]);
}

int RyDCComboBox::indexOfKey(const QString& key) const
{
    const QJsonArray& options = itemCombo->dataProvider();
    for (int index = 0; index < options.size(); ++index) {
        const QJsonValue value = options.at(index)[_shortNameField];
        // A row that lacks the key field does not match, not even an empty key. Of several rows
        // with the same key, the first is taken.
        if (!value.isUndefined() && rows::toText(value) == key)
            return index;
    }
    return List::noSelection;
}

// The selection

bool RyDCComboBox::hasValue() const
{
    // Goes by the selection and not by the node: a stored value that no option on offer matches
    // counts as no value.
    return itemCombo && itemCombo->selectedIndex() != List::noSelection;
}

QString RyDCComboBox::selectedKey() const
{
    return keyOf(itemCombo->selectedItem());
}

QString RyDCComboBox::selectedFriendlyName() const
{
    return itemCombo->itemToLabel(itemCombo->selectedItem());
}

bool RyDCComboBox::allowsCustomName() const
{
    if (!hasValue() || !editable())
        return false;
    const QString key = selectedKey();
    // The key `null` is barred even with `customValue`. Both `SONSTIGES` and `OTHERS` stand for
    // the open choice.
    return key != noEntryKey && (_customValue || key == otherKey || key == otherName);
}

void RyDCComboBox::selectItem(const QString& key, const QString& customName)
{
    // The old choice is cleared before the node changes, so that it is not taken for the new
    // value.
    if (itemCombo)
        showChoice(List::noSelection);
    const bool isWritten =
        writeNode<DCombo>([key, customName, simple = _simpleValue, paths = _dataFields](DCombo& node) {
            if (simple)
                return node.setSimpleValue(key);
            node.setCustomName(customName);
            node.setShortName(key);
            // The friendly name and the copied data belonged to the former option. If the new key
            // is on offer, the reload below fills them from its row.
            node.setFriendlyName({});
            for (const QString& path : paths)
                node.setData(childNameOf(path), {});
        });
    // With an empty key nothing is selected, so `saveValue` writes nothing more and only validates
    // and dispatches. Otherwise the reload marks the value as pending, and with `loadedOption` a
    // key that is missing from the list can become an option.
    if (isWritten && key.isEmpty())
        saveValue();
    else if (isWritten)
        reloadValue();
}

void RyDCComboBox::pickOption()
{
    // A translated label is kept as the custom name, so that the node reads as the user saw it.
    showChoice(itemCombo->selectedIndex());
    saveValue();
}

void RyDCComboBox::choose(int index, const QString& customName)
{
    showChoice(index, customName);
    save(customName);
}

void RyDCComboBox::showChoice(int index, const QString& customName)
{
    // The index comes first, because the friendly name below is read from the selected item.
    itemCombo->setSelectedIndex(index);
    // An option's name is a translation key, and what the user has typed is not.
    const bool translates = customName.isEmpty();
    const QString text = translates ? selectedFriendlyName() : customName;
    if (itemCombo->textInput)
        itemCombo->textInput->setStyle(Style::translation, translates);
    if (translates)
        itemCombo->setCustomName(text);
    else
        itemCombo->presetCustomName(text);
    if (itemValue) {
        itemValue->setStyle(Style::translation, translates);
        itemValue->setText(text);
    }
    showEditIcon();
}

void RyDCComboBox::showEditIcon()
{
    if (itemEditIcon)
        itemEditIcon->setVisible(allowsCustomName());
    validation();
}

// The node

std::optional<QString> RyDCComboBox::storedKey() const
{
    const DCombo& node = *dataStructure<DCombo>();
    if (_simpleValue)
        return node.simpleValue();
    // A missing key differs from an empty one: an empty key may match an option whose key is
    // empty, a missing one selects nothing.
    if (node.shortName().isEmpty() && !node.xml().child("shortname"))
        return std::nullopt;
    return node.shortName();
}

QString RyDCComboBox::storedCustomName() const
{
    const DCombo* node = dataStructure<DCombo>();
    return node && !_simpleValue ? node->customName() : QString();
}

QString RyDCComboBox::storedLabel() const
{
    const DCombo& node = *dataStructure<DCombo>();
    if (_simpleValue)
        return node.simpleValue();
    return node.customName().isEmpty() ? node.friendlyName() : node.customName();
}

/// A pick stores a translated label as the custom name. It must not stay when someone else changes the key.
bool RyDCComboBox::holdsAnotherOptionsLabel(const QJsonValue& option) const
{
    // Say the node holds the name `RED` with the label "Rot", and its key now belongs to the
    // option `BLUE`. The names differ and the custom name is the shown label of `RED`, so it is
    // dropped. A typed "Dark red" is not that label and stays.
    const QString name = dataStructure<DCombo>()->friendlyName();
    return name != itemCombo->itemToLabel(option) && storedCustomName() == itemCombo->shownLabel(name);
}

RowObject RyDCComboBox::storedOption() const
{
    const DCombo& node = *dataStructure<DCombo>();
    // A simple value has no name, and an option without one would show as a blank.
    if (_simpleValue)
        return makeOption(node.simpleValue(), node.simpleValue());

    // The node's children serve as the fields of the row. The three names are taken out and come
    // back under the configured field names, where `keyOf` and the label look for them.
    RowObject option = fieldsOf(node.xml());
    for (const char* name : {"shortname", "friendlyname", "customname"})
        option.remove(QLatin1String(name));
    option[_friendlyNameField] = node.friendlyName();
    option[_shortNameField] = node.shortName();
    return option;
}

void RyDCComboBox::reloadValue()
{
    loadValue();
}

void RyDCComboBox::loadValue()
{
    // Lets a freshly loaded value become an option again, even after an earlier choice has cleared
    // the flag.
    _valueIsPending = true;
    selectStoredValue();
}

void RyDCComboBox::selectStoredValue()
{
    if (!dataStructure<DCombo>() || !itemCombo)
        return;
    const std::optional<QString> key = storedKey();
    int index = key ? indexOfKey(*key) : List::noSelection;
    // With the key 7 stored and 1 and 2 in the list, the offer becomes 7, 1, 2 and index 0 is
    // chosen. Saving that choice clears `_valueIsPending`, so a later list without 7 does not
    // bring it back.
    if (index == List::noSelection && _dataProvider && _loadedOption && _valueIsPending && key && !key->isEmpty()) {
        _dataProvider->prepend(storedOption());
        offerOptions();
        index = 0;
    }

    // `choose` saves as well, so the node takes over the name and the data of the row as it is
    // now.
    if (index != List::noSelection) {
        const QJsonValue option = itemCombo->dataProvider().at(index);
        return choose(index, holdsAnotherOptionsLabel(option) ? QString() : storedCustomName());
    }
    // Without a list the value stays in view, though it cannot be picked: it came from a list that is gone.
    showChoice(List::noSelection, _dataProvider ? QString() : storedLabel());
}

void RyDCComboBox::saveValue()
{
    // If `RED` is shown as "Rot", then "Rot" is saved as the custom name. If it is shown as `RED`,
    // the text equals the friendly name and the custom name is left empty.
    const QString shown = hasValue() ? itemCombo->customName() : QString();
    save(shown.isEmpty() || shown == selectedFriendlyName() ? QString() : shown);
}

void RyDCComboBox::save(const QString& customName)
{
    if (!dataStructure<DCombo>())
        return;
    const QString key = hasValue() ? selectedKey() : QString();
    // Compared before the write, which replaces the stored key and name. A missing key counts as
    // empty here.
    const bool changes = key != storedKey().value_or(QString()) || (hasValue() && customName != storedCustomName());
    // Without a selection the node is left as it is, but the events below are still sent.
    if (hasValue() && !writeSelection(customName))
        return;
    validation();
    if (dispatchEvent(Event::SELECT) && changes)
        dispatchEvent(Event::CHANGE);
}

bool RyDCComboBox::writeSelection(const QString& customName)
{
    _valueIsPending = false;
    if (_simpleValue)
        return writeNode<DCombo>([key = selectedKey()](DCombo& node) { node.setSimpleValue(key); });

    // Key, name and option are copied before the node changes, because the write can set off a
    // reload that moves the selection.
    return writeNode<DCombo>([customName, key = selectedKey(), name = selectedFriendlyName(), paths = _dataFields,
                              option = itemCombo->selectedItem()](DCombo& node) {
        node.setShortName(key);
        node.setFriendlyName(name);
        node.setCustomName(customName);
        for (const QString& path : paths) {
            // A path that the option lacks leaves the node's child alone. So an option made from
            // the node itself, which has `engine_power` but no `engine.power`, does not wipe the
            // data it came from.
            if (const std::optional<QJsonValue> value = rows::valueAt(option, path))
                node.setData(childNameOf(path), rows::toText(*value));
        }
    });
}

// The long press

void RyDCComboBox::holdPress()
{
    if (!allowsCustomName() || !canOpenPopUp())
        return;
    // `endTap` asks whether the timer is running. Stopped here, the click that ends a long press
    // does not open the list as well.
    _longPress.stop();
    itemCombo->closeDropDown();
    openPopUp();
}

void RyDCComboBox::endTap()
{
    if (!_longPress.isRunning())
        return;
    _longPress.stop();
    // A tap on the text that ends before the long press time is up acts like a press on the open
    // button.
    itemCombo->openButton->dispatchEvent(Button::BUTTON_DOWN);
}

void RyDCComboBox::inipPopUpStructure()
{
    TextInput& input = *itemCombo->textInput;
    // Without a selected range the cursor goes to the end: for "Rot", both positions become 3.
    if (const int end = static_cast<int>(input.text().size());
        input.selectionActivePosition() == input.selectionAnchorPosition())
        input.selectRange(end, end);
    popUp()->setStructureXML(
        XML("structure", {
                             XML("label", itemLabel ? itemLabel->rootText() : QString()),
                             XML("value", input.text()),
                             XML("selectionStart", QString::number(input.selectionActivePosition())),
                             XML("selectionEnd", QString::number(input.selectionAnchorPosition())),
                             flagElement("displayAsPassword", false),
                             XML("shiftMode", styleOr(Style::shiftMode)),
                         }));
}

void RyDCComboBox::acceptText(const QString& text)
{
    // Text equal to the option's own name is not kept as a custom name, so the label goes on being
    // translated.
    choose(itemCombo->selectedIndex(), text == selectedFriendlyName() ? QString() : text);
}

// The parts

void RyDCComboBox::showPrompt(const QString& text)
{
    if (itemCombo)
        itemCombo->setPrompt(text);
}

void RyDCComboBox::partAdded(const Part& part)
{
    DialogField::partAdded(part);
    if (part.is(itemCombo)) {
        setUpCombo();
    } else if (part.is(itemEditIcon)) {
        // The icon may arrive after its style was set, and the style may change while the icon is
        // there, so `styleSet` applies the name too.
        applyEditIconName();
        showEditIcon();
    } else if (part.is(itemRefreshButton)) {
        itemRefreshButton->addEventListener(MouseEvent::CLICK, this, &RyDCComboBox::retryRequestDataProvider);
    }
}

void RyDCComboBox::setUpCombo()
{
    // A press begun on a former combo box must not run on into the new one.
    _longPress.stop();
    itemCombo->setShown(editable());
    itemCombo->setLabelField(_friendlyNameField);
    offerOptions();
    itemCombo->addEventListener(Event::CHANGE, this, &RyDCComboBox::pickOption);
    itemCombo->addEventListener(Event::SELECT, this, &RyDCComboBox::pickOption);
    // On the combo box rather than on its text input, which goes with each of its skins.
    itemCombo->addEventListener(MouseEvent::MOUSE_DOWN, this, &RyDCComboBox::beginPress);
}

void RyDCComboBox::beginPress(const MouseEvent& event)
{
    // Only a press on the text counts; one elsewhere on the combo box does not start the timer.
    TextInput* input = itemCombo->textInput;
    if (!input || !input->contains(event.element()))
        return;
    _longPress.start(longPressTime);
    // Either event ends the press: a click may still open the list, while a release outside only
    // stops the timer.
    input->addEventListener(MouseEvent::CLICK, this, &RyDCComboBox::endTap);
    input->addEventListener(MouseEvent::RELEASE_OUTSIDE, this, [this] { _longPress.stop(); });
}

void RyDCComboBox::styleSet(const StyleId& style)
{
    DialogField::styleSet(style);
    if (style == Style::dynamicEditIcon)
        applyEditIconName();
}

void RyDCComboBox::applyEditIconName()
{
    // Without a name from the field, the icon stays the skin's own.
    if (const auto name = style(Style::dynamicEditIcon); name && itemEditIcon)
        itemEditIcon->setStyle(Style::dynamicIcon, *name);
}

} // namespace ry
