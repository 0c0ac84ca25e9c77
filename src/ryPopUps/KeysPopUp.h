#pragma once

#include "ryPopUps/EditedText.h"
#include "ryPopUps/EntryPopUp.h"

#include <functional>

namespace ry {

class TextField;

/// A dialog that edits a text with on-screen keys. Its structure gives the text as `value` and the selection as
/// `selectionStart` (the anchor) and `selectionEnd`.
///
/// Each button without an id in the dialog's box is a character key: the dialog labels it, and it types its label. The
/// input holds the focus, so a hardware keyboard types into it as well.
class KeysPopUp : public EntryPopUp {
public:
    SkinPart<RyButton> buttonDelete{this, "buttonDelete"};
    SkinPart<RyButton> buttonLeft{this, "buttonLeft"};
    SkinPart<RyButton> buttonRight{this, "buttonRight"};

    QString getValueAsText() const override;

protected:
    /// The input that is being edited; null without a skin.
    virtual TextField* activeInput() const = 0;
    /// What the character key of that index shows.
    virtual QString keyLabel(int index) const = 0;
    /// The character of that index in a layout text, the empty text past its end, or the fallback for an empty layout.
    static QString characterAt(const QString& layout, int index, const QString& fallback);

    void labelKeys();
    /// Labels the character keys within the container, depth first, and returns the index that comes next.
    virtual int setKeys(DisplayObject& container, int index);

    /// Makes the key's edit. The base knows the character keys, Delete, Left and Right.
    virtual void edit(EditedText& edited, RyButton& key);
    static EditedText textOf(const XML& structure);
    /// Puts text and selection into the active input and gives it the focus.
    void show(const EditedText& edited);
    /// Makes a change to the active input's text and selection.
    void editInput(const std::function<void(EditedText&)>& change);

    void useKey(RyButton& key) override;
};

} // namespace ry
