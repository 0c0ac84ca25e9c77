#pragma once

#include "ryClasses/RyModuleController.h"
#include "ryCommonLibrary/tools/PopUpOpener.h"
#include "ryCommonLibrary/tools/XMLListener.h"

namespace ry {
class Group;
class RyDynamicComponent;
} // namespace ry

namespace inspection {

/// Builds the rows that its structure lists into a `FormView`, one a frame, and keeps their values in the process file.
///
///     <vehicle moduleID="Form" viewParentIndex="0" label="VEHICLE">
///         <column>
///             <identification label="IDENTIFICATION">
///                 <plate type="input" editable="true"><label translation="true">PLATE</label></plate>
///
/// A column's children are cards, and a card's are rows. A row's name is its id and the name of its data node. The
/// module is `valid` while every field that shows is.
class FormController : public ry::RyModuleController, private ry::XMLListener {
protected:
    void build(const ry::XML& structure) override;
    void buildElementStart() override;
    void buildElement(const std::any& entry) override;
    void validChange() override;
    void destroy() override;

    /// Adds what the attribute `type` names. A subclass adds types of its own.
    virtual void addRow(ry::Group& card, const ry::XML& structure);
    /// Binds a field that is in its card already, and lets it count toward `valid`.
    void bind(ry::RyDynamicComponent& field, const ry::XML& node, const ry::XML& structure);
    /// A row with one button, made from the attributes `label`, `icon` and `primary`.
    void addButton(ry::Group& card, const ry::XML& structure, std::function<void()> onClick);
    /// What is amiss with the fields that show and are not valid, in the order of the form: a line or more each.
    QStringList fieldsNotInOrder() const;
    /// The lines for a field that is not in order: by default its label.
    virtual QStringList whatIsAmiss(const ry::RyDynamicComponent& field) const;

private:
    void xmlNotification(const ry::XMLChange& change) override;
    void settleSoon();
    void settle();

    void search(const ry::XML& structure);
    void setValue(const QString& field, const QString& value);

    std::vector<ry::Weak<ry::RyDynamicComponent>> _fields;
    ry::PopUpOpener _picker;
    ry::Timer _settling{[this] { settle(); }};
    bool _hasUnsavedValues = false;
};

} // namespace inspection
