#pragma once

#include "ryDynamicSkins/Default/skinClasses/fields/SplitRowSkin.h"

namespace ry {

class RyButton;
class RyComboBox;
class RyIconImage;
class RyLoadingIndicator;
class TextInput;

/// The row of the combo box field. In `loading` an indicator covers the combo box, and in `refresh` a button does.
class RyDCComboBoxSkin : public SplitRowSkin {
public:
    RyDCComboBoxSkin();

protected:
    qreal editorNeed() const override;
    void placeParts(QSizeF size) override;
    void stateChanged() override;

private:
    RyComboBox* _combo;
    RyIconImage* _editIcon;
    RyLoadingIndicator* _loading;
    RyButton* _refreshButton;
    Weak<TextInput> _watchedText; ///< The combo box's, which a longer option may make need more room.
};

} // namespace ry
