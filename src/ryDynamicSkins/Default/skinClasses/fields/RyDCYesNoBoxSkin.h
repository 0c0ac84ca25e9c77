#pragma once

#include "ryDynamicSkins/Default/skinClasses/fields/ToggleRowSkin.h"

namespace ry {

class RyButton;

/// Two buttons at the end of the row, or the answer as text in the place of the second.
class RyDCYesNoBoxSkin : public ToggleRowSkin {
public:
    RyDCYesNoBoxSkin();

protected:
    qreal placeButtons() override;

private:
    RyButton* addButton(const QString& id, const QString& caption);

    RyLabel* _value;
    RyButton* _yes;
    RyButton* _no;
};

} // namespace ry
