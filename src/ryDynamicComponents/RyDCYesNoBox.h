#pragma once

#include "ryComponents/buttons/RyButton.h"
#include "ryDynamicComponents/ToggleField.h"

namespace ry {

/// An explicit answer. The node's text is "true", "false" or, until someone has answered, "null". A tap changes the
/// answer but never takes it back. While the field is not editable it shows the answer as text in place of its buttons.
class RyDCYesNoBox : public ToggleField {
public:
    SkinPart<RyButton> yesButton{this, "yesButton", Required};
    SkinPart<RyButton> noButton{this, "noButton", Required};

    RyDCYesNoBox();

    void setEditable(bool editable) override;
    void destroy() override;

protected:
    void loadValue() override;
    void saveValue() override;
    bool hasValue() const override;
    void partAdded(const Part& part) override;

private:
    void answer(const Event& tap);
    void showAnswer(const QString& answer);
    QString shownAnswer() const;
};

} // namespace ry
