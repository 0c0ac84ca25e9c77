#pragma once

#include "ryComponents/buttons/RyButton.h"
#include "ryComponents/images/RyIconImage.h"
#include "ryDynamicComponents/ToggleField.h"

namespace ry {

/// A tick, stored as "true" or "false": in the simple form as the node's own text, otherwise in both of its children
/// `value` and `selected`. `required` has no bearing on its validity.
class RyDCCheckBox : public ToggleField {
public:
    SkinPart<RyButton> itemButton{this, "itemButton", Required};
    /// Covers the whole row.
    SkinPart<Group> clickBodyGroup{this, "clickBodyGroup", Required};
    /// The tick of a field that is not editable.
    SkinPart<RyIconImage> itemValueCheck{this, "itemValueCheck"};

    explicit RyDCCheckBox(bool simpleValue = true);

    /// Whether a tap anywhere on the row toggles the box.
    void setFullSizeCheck(bool fullSizeCheck);
    /// Switches the form, and converts a node that does not have that form yet.
    void setSimpleValue(bool simpleValue);

    void setEditable(bool editable) override;
    void destroy() override;

    /// Handles a tap on the box.
    virtual void checkBoxChanged();

protected:
    void loadValue() override;
    void saveValue() override;
    void skinAttached() override;

private:
    void updateParts();

    bool _simpleValue;
    bool _fullSizeCheck = false;
};

} // namespace ry
