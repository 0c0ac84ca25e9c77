#pragma once

#include "ryToolkit/skins/Skinnable.h"
#include "ryToolkit/text/EditableText.h"
#include "ryToolkit/text/Label.h"

namespace ry {

/// What the text input and the text area share: an editable text and a prompt in a skin. The text, the selection and
/// the focus may be set before there is a skin, and they outlast a change of skin.
///
/// Dispatches `change` after each edit by the user. The skin states are `normal` and `disabled` or, while the field is
/// empty and has a prompt, `normalWithPrompt` and `disabledWithPrompt`.
class TextField : public Skinnable {
public:
    SkinPart<EditableText> textDisplay{this, "textDisplay"};
    SkinPart<Label> promptDisplay{this, "promptDisplay"};

    /// The text shown, with what the user has typed. Setting another puts the caret at its start.
    const QString& text() const { return _text; }
    virtual void setText(const QString& text);

    const QString& prompt() const { return _prompt; }
    void setPrompt(const QString& prompt);

    bool editable() const { return _options.editable; }
    virtual void setEditable(bool editable) { setOption(&EditableText::Options::editable, editable); }
    bool selectable() const { return _options.selectable; }
    void setSelectable(bool selectable) { setOption(&EditableText::Options::selectable, selectable); }

    /// The selection is highlighted only while the field has the focus, unless this is on.
    void setShowsSelectionWithoutFocus(bool shows)
    {
        setOption(&EditableText::Options::showsSelectionWithoutFocus, shows);
    }

    /// Where the selection began, and where the caret is. Positions outside the text are brought within it.
    int selectionAnchorPosition() const { return selection().anchor; }
    int selectionActivePosition() const { return selection().active; }
    void selectRange(int anchor, int active);
    void selectAll() { selectRange(0, static_cast<int>(_text.size())); }

    void setFocus() override;

protected:
    TextField();

    const EditableText::Options& options() const { return _options; }
    void setOption(bool EditableText::Options::*option, bool value);

    State skinState() const override;
    void partAdded(const Part& part) override;
    void partRemoved(const Part& part) override;
    void skinAttached() override;

private:
    TextSelection selection() const { return textDisplay ? textDisplay->selection() : _selection; }
    void storeText(const QString& text);
    void pressFrame(const MouseEvent& event);

    QString _text;
    QString _prompt;
    TextSelection _selection; ///< Counts only while there is no text display.
    EditableText::Options _options;
    bool _wantsFocus = false;
};

} // namespace ry
