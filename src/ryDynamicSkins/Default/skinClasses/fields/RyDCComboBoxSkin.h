#pragma once

#include "ryDynamicSkins/Default/skinClasses/fields/SplitRowSkin.h"

namespace ry {

class RyButton;
class RyComboBox;
class RyIconImage;
class RyLoadingIndicator;

/// The row of the combo box field. In `loading` an indicator covers the combo box, and in `refresh` a button does.
class RyDCComboBoxSkin : public SplitRowSkin {
public:
    RyDCComboBoxSkin();

protected:
    void placeParts(QSizeF size) override;
    void stateChanged() override;

private:
    RyComboBox* _combo;
    RyIconImage* _editIcon;
    RyLoadingIndicator* _loading;
    RyButton* _refreshButton;
};

} // namespace ry
