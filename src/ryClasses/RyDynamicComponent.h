#pragma once

#include "ryCommonLibrary/interfaces/IDataStructure.h"
#include "ryCommonLibrary/tools/XMLListener.h"
#include "ryComponents/text/RyLabel.h"
#include "ryComponents/theming/Themed.h"

#include <any>

namespace ry {

class DynamicWatcher;
class IDataController;
class IUIController;
class RegExpWatcher;

/// The base of the form fields: a component that shows one node of the data layer, as a structure node describes.
///
///     <plate editable="true" required="true" value="$order.plate$">
///         <label translation="true">PLATE</label>
///         <visibleExp><dynExp>$order.kind$</dynExp><regExp>^car$</regExp></visibleExp>
///         <validExp><dynExp>$form.plate$</dynExp><regExp>^[A-Z]</regExp></validExp>
///     </plate>
///
/// `value` overwrites the node and, when it begins and ends with "$", binds it to that dynamic string. The structure is
/// applied once for each `init`, as soon as there is a skin. A later skin only gets the value loaded again.
///
/// Dispatches `Event::CHANGE` after each save and each time the visibility rule is applied.
class RyDynamicComponent : public Themed<Skinnable>, public XMLListener {
public:
    SkinPart<RyLabel> itemLabel{this, "itemLabel"};
    /// The value as text, shown while the field is not editable.
    SkinPart<RyLabel> itemValue{this, "itemValue"};
    SkinPart<DisplayObject> hoverBackground{this, "hoverBackground"};

    /// Free for the owner's use.
    std::any dataObject;

    RyDynamicComponent();
    ~RyDynamicComponent() override;

    /// Binds the field, in place of any earlier binding. Rules that the new structure does not bring stay as they are,
    /// and without a structure the field keeps all its settings.
    void init(IDataController* dataController, IUIController* uiController, const XML& data, const XML& structure = {});
    /// Null before `init` and after `destroy`.
    XML dataXML() const;

    bool editable() const { return _editable; }
    virtual void setEditable(bool editable);
    const QString& label() const { return _label; }
    virtual void setLabel(const QString& label);
    bool required() const { return _required; }
    void setRequired(bool required);

    /// What the validity rule says. Without a rule, a required field must have a value and any other is valid.
    virtual bool valid() const;

    void setEnabled(bool enabled) override;
    void xmlNotification(const XMLChange& change) override;
    void destroy() override;

protected:
    /// Chooses the view that `init` puts over the data node. Without it the view is a `DValue`.
    template<std::derived_from<IDataStructure> Data>
    void useDataStructure()
    {
        _dataStructureClass = Class<IDataStructure>::of<Data>();
    }
    /// Puts the field in the given state now and whenever it is enabled, and in `disabled` whenever it is not.
    void useEnabledState(State whenEnabled = State::enabled);

    /// Reads what the structure says beyond the common vocabulary. The parts exist.
    virtual void build(const XML& /*structure*/) {}
    /// Shows the node's value: after `build`, on each new skin, and when someone else replaces a text in the node. The
    /// field is bound and its parts exist.
    virtual void loadValue() {}
    /// Writes what the field shows, through `saveNode`.
    virtual void saveValue() {}
    /// Whether `required` is met. A field that does not heed `required` leaves this true.
    virtual bool hasValue() const { return true; }
    /// Gets the structure's `value`, which may be empty, just before `build`.
    virtual void setDefaultValue(const QString& text);
    /// What the base does with a default value, for a field that keeps it in another node.
    void writeDefaultValue(const XML& node, const QString& text);

    /// Null while the field is unbound.
    template<typename Data = IDataStructure>
    Data* dataStructure() const
    {
        return dynamic_cast<Data*>(_dataStructure.get());
    }
    void destroyDataStructure();

    /// Changes the node so that every watcher but this field hears of it:
    ///
    ///     writeNode<DValue>([text](DValue& node) { node.setValue(text); });
    ///
    /// A watcher may destroy or delete the field meanwhile, so the function must not reach back into the field after
    /// its first write. Returns false when the field is unbound or gone; the caller must then leave it alone.
    template<typename Data>
    bool writeNode(const std::function<void(Data&)>& write)
    {
        Data* data = dataStructure<Data>();
        return data && runUnwatched([&] { write(*data); });
    }
    /// `writeNode`, then `validation` and `Event::CHANGE`.
    template<typename Data>
    bool saveNode(const std::function<void(Data&)>& write)
    {
        return writeNode(write) && reportSaved();
    }

    /// Makes the skin read `valid` again.
    void validation();
    /// Whether the field has a skin with all its parts.
    bool childrenReady() const { return _childrenReady; }
    IDataController* dataController() const;
    IUIController* uiController() const;

    void partAdded(const Part& part) override;
    void partRemoved(const Part& part) override;
    void skinAttached() override;
    void styleSet(const StyleId& style) override;
    void layOut(QSizeF size) override;
    void moved() override;

private:
    void applyStructure();
    void readCommonVocabulary(const XML& structure);
    void reload();
    void applyVisibility();
    bool runUnwatched(const std::function<void()>& write);
    bool reportSaved();

    void showLabel();
    void applyBoldLabel();
    void showHover(bool hovered);
    void alternateBackground();

    Class<IDataStructure> _dataStructureClass;
    /// Shared only with a write that is under way.
    std::shared_ptr<IDataStructure> _dataStructure;
    Weak<IDataController> _dataController;
    Weak<IUIController> _uiController;
    XML _pendingStructure;
    std::unique_ptr<RegExpWatcher> _visibleExp;
    std::unique_ptr<RegExpWatcher> _validExp;
    std::unique_ptr<DynamicWatcher> _externalValue;
    QString _label;
    State _stateWhenEnabled;
    bool _editable = true;
    bool _required = false;
    bool _childrenReady = false;
};

} // namespace ry
