#pragma once

#include "ryComponents/text/RyTextInput.h"
#include "ryPopUps/KeysPopUp.h"

namespace ry {

/// The on-screen numeric pad. Its keys show "NUMPADLAYOUT" of the language in which it is first opened.
///
/// Its structure may also hold the flags `displayAsPassword`, `allowDecimal` and `allowMinus`. The keys allow one
/// decimal separator and a minus in front, but nothing is parsed: "-" and "1." are accepted as they are. A keyboard
/// types by the same rules, and so does pasting: digits, "." or "," for the separator, and "-" for the minus key; any
/// other character is left out.
class RyPopUpNumpad : public KeysPopUp {
public:
    SkinPart<RyTextInput> input{this, "input", Required};
    /// Its label is the decimal separator.
    SkinPart<RyButton> buttonDecimal{this, "buttonDecimal"};
    SkinPart<RyButton> buttonMinus{this, "buttonMinus"};

    RyPopUpNumpad();

protected:
    void initStructure(const XML& structure) override;
    TextField* activeInput() const override;
    QString keyLabel(int index) const override;
    void edit(EditedText& edited, RyButton& key) override;
    void useKey(RyButton& key) override;
    void keyboardHandler(KeyboardEvent& key) override;

    /// Moves the selection off a leading minus, so that what is typed next lands behind it.
    virtual void mark(EditedText& edited) const;

private:
    void typeDigit(EditedText& edited, const QString& digit) const;
    void typeSeparator(EditedText& edited) const;
    void type(EditedText& edited, QChar typed) const;
    /// Whether the skin has the key and shows it.
    bool offers(const RyButton* key) const;
    void updateDecimalKey();

    QString _layout;
};

} // namespace ry
