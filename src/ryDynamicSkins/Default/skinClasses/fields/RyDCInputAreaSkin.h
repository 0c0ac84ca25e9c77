#pragma once

#include "ryDynamicSkins/Default/skinClasses/fields/FormRowSkin.h"

namespace ry {

class RyIconImage;
class RyTextArea;

/// The multi-line field with its label on top and an icon in the lower right corner, clear of the scroll bars.
class RyDCInputAreaSkin : public FormRowSkin {
public:
    RyDCInputAreaSkin();

protected:
    void createChildren() override;
    void placeParts(QSizeF size) override;
    void stateChanged() override;

private:
    void followTextDisplay();
    void placeIcon();

    RyLabel* _value;
    RyTextArea* _input;
    RyIconImage* _icon;
};

} // namespace ry
