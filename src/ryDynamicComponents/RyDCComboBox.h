#pragma once

#include "ryCommonLibrary/tools/RowObject.h"
#include "ryComponents/buttons/RyButton.h"
#include "ryComponents/indicators/RyLoadingIndicator.h"
#include "ryComponents/lists/RyComboBox.h"
#include "ryDynamicComponents/DialogField.h"

namespace ry {

class ServerRequest;

/// The choice field. It stores the chosen option as a `DCombo`, or with `simpleValue` only its key as the node's text.
///
///     <model editable="true" otherValue="true" noEntryValue="true" loadedOption="true">
///         <comboBox shortNameField="id" friendlyNameField="name">
///             <dataProvider>https://example.com/models?make=$form.make.shortname$</dataProvider>
///             <option><id>0</id><name>PROTOTYPE</name></option>
///             <options>Trailer,Caravan</options>
///             <dataField>engine.power</dataField>
///         </comboBox>
///     </model>
///
/// The options are the server's rows, which load anew whenever the URL changes, then the structure's, then "OTHERS" and
/// "NOENTRY" where their flags ask for them. While the URL lacks a value, and while a new list loads, none of the
/// server's rows is on offer. With `loadedOption`, a value that was loaded from the node and is none of
/// these is offered in front of them. Each `dataField` of the chosen option is copied into the node, with "_" for ".".
///
/// A long press types a custom name for "OTHERS" or, with `customValue`, for any option but "NOENTRY".
///
/// Dispatches `select` after each save, and then `change` if the key or the custom name has changed. Its states are
/// `normal`, `loading`, `refresh` (after a failed load) and `disabled`.
class RyDCComboBox : public DialogField {
public:
    SkinPart<RyComboBox> itemCombo{this, "itemCombo", Required};
    SkinPart<RyIconImage> itemEditIcon{this, "itemEditIcon", Required};
    SkinPart<RyLoadingIndicator> itemLoading{this, "itemLoading", Required};
    SkinPart<RyButton> itemRefreshButton{this, "itemRefreshButton", Required};

    /// A subclass that skips the defaults chooses its own skin and its own kind of `DCombo`.
    explicit RyDCComboBox(bool skipDefaults = false);
    ~RyDCComboBox() override;

    /// The fields of an option that hold its key and the text that the user sees.
    const QString& shortNameField() const { return _shortNameField; }
    void setShortNameField(const QString& name) { _shortNameField = name; }
    const QString& friendlyNameField() const { return _friendlyNameField; }
    void setFriendlyNameField(const QString& name);

    const QStringList& dataFields() const { return _dataFields; }
    void setDataFields(const QStringList& paths) { _dataFields = paths; }

    /// All options. There is no list while one is loading or after a load has failed.
    const std::optional<QJsonArray>& dataProvider() const { return _dataProvider; }
    /// Offers the row objects, followed by the structure's options. An editable field chooses a lone option by itself.
    /// Without a list the combo box offers the structure's options alone; a stored value that none of them is stays
    /// in view, and cannot be picked.
    void setDataProvider(const std::optional<QJsonArray>& rowObjects);
    /// Loads the options from a dynamic string, now and whenever that changes. The field must be bound.
    void setDataProviderURL(const QString& url);
    /// Loads the options again after a failure, as the refresh button does.
    void retryRequestDataProvider();

    /// Replaces the stored value, and selects the option of that key as soon as there is one. An empty key clears both.
    void selectItem(const QString& key, const QString& customName = {});
    void reloadValue();

    void setEditable(bool editable) override;
    void destroy() override;

protected:
    void setDefaultValue(const QString& text) override;
    void build(const XML& structure) override;
    void loadValue() override;
    void saveValue() override;
    bool hasValue() const override;

    void inipPopUpStructure() override;
    void acceptText(const QString& text) override;
    void showPrompt(const QString& text) override;

    void partAdded(const Part& part) override;
    void styleSet(const StyleId& style) override;

private:
    void readOptions(const XML& structure);
    RowObject makeOption(const QString& key, const QString& friendlyName) const;
    void receiveList();
    void dropList();
    void beginRequest();
    /// Gives the combo box the list, or without one the structure's options alone.
    void offerOptions();

    QString keyOf(const QJsonValue& option) const;
    QString selectedKey() const;
    QString selectedFriendlyName() const;
    bool allowsCustomName() const;
    std::optional<QString> storedKey() const;
    QString storedCustomName() const;
    /// The stored value as the user reads it.
    QString storedLabel() const;
    bool holdsAnotherOptionsLabel(const QJsonValue& option) const;
    RowObject storedOption() const;
    /// The index among the options on offer.
    int indexOfKey(const QString& key) const;

    /// Chooses the option that the node names, if one is on offer.
    void selectStoredValue();
    /// The user's pick: it is saved as it is shown.
    void pickOption();
    /// Any other choice: it is shown and saved with that custom name.
    void choose(int index, const QString& customName = {});
    /// Shows the option of that index, or none, with the custom name in place of its label when there is one.
    void showChoice(int index, const QString& customName = {});
    void showEditIcon();
    /// Writes the choice into the node and tells of it.
    void save(const QString& customName);
    bool writeSelection(const QString& customName);

    void setUpCombo();
    void applyEditIconName();
    void beginPress(const MouseEvent& event);
    void holdPress();
    void endTap();

    QString _shortNameField = QStringLiteral("shortName");
    QString _friendlyNameField = QStringLiteral("friendlyName");
    QStringList _dataFields;
    QString _defaultValue;
    QJsonArray _customOptions; ///< The structure's.
    std::optional<QJsonArray> _dataProvider;
    std::unique_ptr<ServerRequest> _request;
    Timer _longPress{[this] { holdPress(); }};
    bool _simpleValue = false;
    bool _customValue = false;
    bool _loadedOption = false;
    /// The node's value has been loaded, and no option has been chosen for it since. Only such a value may become an
    /// option: one that a reloaded list has dropped no longer goes with whatever made the list reload.
    bool _valueIsPending = false;
};

} // namespace ry
