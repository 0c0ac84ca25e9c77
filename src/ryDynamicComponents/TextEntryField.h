#pragma once

#include "ryComponents/buttons/RyButton.h"
#include "ryDynamicComponents/DialogField.h"

namespace ry {

class MouseEvent;
class TextField;

/// What the one-line and the multi-line text field share. The node's text shows in an input that cannot be typed into.
/// A tap on it opens the dialog with the whole text selected, or with the range that the user has dragged out.
///
/// An accept writes the node even when the text is the same, dispatches `Event::CHANGE`, hides the dialog and then
/// dispatches `INPUT_POP_UP_CLOSE`.
class TextEntryField : public DialogField {
public:
    static constexpr EventType<Event> INPUT_POP_UP_OPEN{"InputPopUpOpen"};
    static constexpr EventType<Event> INPUT_POP_UP_CLOSE{"InputPopUpClose"};

    /// Opens the dialog too. It shows while the field is editable and has the style `dynamicIcon` or `source`.
    SkinPart<RyButton> itemButton{this, "itemButton"};

    /// Each opening hands the dialog a copy of this with the field's own children appended.
    XML popUpStructure() const { return _popUpStructure; }
    void setPopUpStructure(const XML& structure) { _popUpStructure = structure; }

    /// When off, the label stays on one line.
    void setTextWarp(bool wraps);

    void setEditable(bool editable) override;
    void destroy() override;

protected:
    TextEntryField();

    /// The part `itemInput`; null without a skin.
    virtual TextField* input() const = 0;
    /// Whether a press on the input may become a tap.
    virtual bool beginsTap(const MouseEvent& /*press*/) const { return true; }
    /// What the dialog's structure holds after the label, the value and the selection.
    virtual std::vector<XML> popUpOptions() const = 0;
    /// What a save writes, and what the value label shows. Both are the text in the input unless overridden.
    virtual QString textToSave() const;
    virtual QString textToShow() const;

    /// Hands the field's properties to its parts, which exist.
    virtual void updateParts();
    /// For setters: runs `updateParts` if there is a skin.
    void propertiesChanged();

    void loadValue() override;
    void saveValue() override;
    bool hasValue() const override;
    void inipPopUpStructure() override;
    void acceptText(const QString& text) override;
    void popUpClosed() override;
    void showPrompt(const QString& text) override;
    void skinAttached() override;
    void styleChanged(const StyleChange& change) override;

private:
    void listenToParts();
    void handStylesOn();
    void updateActionButton();
    void updateValueLabel();
    void releaseOutside();
    bool hasRange() const;
    void beginEditing();

    XML _popUpStructure{"structure"};
    bool _textWarp = true;
    bool _isArmed = false;
};

} // namespace ry
