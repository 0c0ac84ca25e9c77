#pragma once

#include "ryDynamicSkins/Default/skinClasses/fields/SplitRowSkin.h"

namespace ry {

class RyButton;
class RyTextInput;

/// The row of the text, number and date fields: a one-line input with a square action button at its end.
class RyDCInputSkin : public SplitRowSkin {
public:
    RyDCInputSkin();

protected:
    qreal editorInset(QSizeF size) const override;
    qreal editorNeed() const override;
    void placeParts(QSizeF size) override;
    void stateChanged() override;

private:
    RyTextInput* _input;
    RyButton* _button;
};

} // namespace ry
