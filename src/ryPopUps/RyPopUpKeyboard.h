#pragma once

#include "ryComponents/text/RyTextArea.h"
#include "ryComponents/text/RyTextInput.h"
#include "ryPopUps/KeysPopUp.h"

namespace ry {

/// The on-screen keyboard. Its keys show "KEYBOARDLAYOUT" or "KEYBOARDCAPLAYOUT" of the current language, or a German
/// layout where the language has none.
///
/// Its structure may also hold the flags `displayAsPassword` and `multiline`, and a `shiftMode`: "shift" begins with
/// one capital and "caps" with caps lock. In a multi-line text Enter breaks the line and does not accept.
class RyPopUpKeyboard : public KeysPopUp {
public:
    SkinPart<RyTextInput> inputSingleline{this, "inputSingleline", Required};
    SkinPart<RyTextArea> inputMultiline{this, "inputMultiline", Required};
    SkinPart<Group> multilineGroup{this, "multilineGroup", Required};
    SkinPart<RyButton> buttonSpace{this, "buttonSpace"};
    SkinPart<RyButton> buttonEnter{this, "buttonEnter"};
    SkinPart<RyButton> buttonShift{this, "buttonShift"};
    SkinPart<RyButton> buttonCaps{this, "buttonCaps"};
    /// These two have no function.
    SkinPart<RyButton> buttonUp{this, "buttonUp"};
    SkinPart<RyButton> buttonDown{this, "buttonDown"};

    RyPopUpKeyboard();

protected:
    void initStructure(const XML& structure) override;
    TextField* activeInput() const override;
    QString keyLabel(int index) const override;
    void edit(EditedText& edited, RyButton& key) override;
    bool acceptsOnEnter() const override { return !isMultiline(); }

private:
    bool isMultiline() const;

    QString _smallLayout;
    QString _capitalLayout;
};

} // namespace ry
