#pragma once

#include "ryClasses/RyPopUp.h"
#include "ryComponents/buttons/RyButton.h"
#include "ryDynamicComponents/RyDCDate.h"
#include "ryToolkit/layout/VGroup.h"

namespace ry {

/// Labelled values to read, one for each child of the structure. A value with `translation="true"` is shown
/// translated word by word. The call button shows when it has a label, and dispatches `Event::CLOSE`.
///
///     <information buttonCall="CALL">
///         <owner label="OWNER">Ada Berg</owner>
///         <insured label="INSURED" translation="true">YES</insured>
///         <due label="DUE" dayVisible="true" timeVisible="true">2024-03-09T14:05:00+0100</due>
///     </information>
class RyPopUpInfoList : public RyPopUp {
public:
    SkinPart<VGroup> listGroup{this, "listGroup", Required};
    SkinPart<RyButton> buttonCall{this, "buttonCall", Required};
    SkinFactory<RyDCInput> textField{this, "textField", Required};
    SkinFactory<RyDCDate> dateField{this, "dateField", Required};

    RyPopUpInfoList();

protected:
    void initStructure(const XML& structure) override;

private:
    void removeLines();
    void addLine(const XML& entry);
};

} // namespace ry
