#pragma once

#include "ryComponents/text/RyTextInput.h"
#include "ryDynamicComponents/TextEntryField.h"

namespace ry {

/// The one-line text field. Its structure may have the attribute `shiftMode`: "shift" opens the keyboard with one
/// capital and "caps" with caps lock.
class RyDCInput : public TextEntryField {
public:
    SkinPart<RyTextInput> itemInput{this, "itemInput", Required};

    /// With `skipDefaults` a subclass names the skin itself.
    explicit RyDCInput(bool skipDefaults = false);

    /// Masks the text in the input, in the value label and in the dialog.
    bool displayAsPassword() const { return _displayAsPassword; }
    void setDisplayAsPassword(bool masked);
    /// Shows the value translated word by word. The dialog then edits, and a save writes, the translated text.
    void setValueTranslation(bool translates);

protected:
    void build(const XML& structure) override;
    TextField* input() const override;
    std::vector<XML> popUpOptions() const override;
    QString textToShow() const override;
    void updateParts() override;

private:
    bool _displayAsPassword = false;
    bool _valueTranslation = false;
};

} // namespace ry
