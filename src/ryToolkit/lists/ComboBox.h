#pragma once

#include "ryToolkit/controls/Button.h"
#include "ryToolkit/lists/List.h"
#include "ryToolkit/text/TextInput.h"

namespace ry {

/// A list that shows its selected item in a text input and drops down on demand. Its skin has the further state `open`.
///
/// `Button::BUTTON_DOWN` of the open button opens and closes it. The keys of a list open it too and move a highlight,
/// which Enter picks. Escape, a press outside, scrolling around it and the loss of the focus close it without a change.
class ComboBox : public List {
public:
    static constexpr EventType<Event> OPEN{"open"};

    SkinPart<Button> openButton{this, "openButton", Required};
    SkinPart<TextInput> textInput{this, "textInput"};
    SkinPart<DisplayObject> dropDown{this, "dropDown"};

    ComboBox();

    /// Shows while the text input is empty.
    const QString& prompt() const { return _prompt; }
    void setPrompt(const QString& prompt);

    bool isDropDownOpen() const { return !_surroundings.empty(); }
    /// Does nothing unless the combo box is enabled and on screen.
    void openDropDown();
    void closeDropDown();

    void setFocus() override;
    void setEnabled(bool enabled) override;

protected:
    /// Writes the selected item's label into the text input: at once when the user picks, and else at the next commit.
    virtual void updateLabelDisplay();

    void pick(int index) override;
    void moveTo(int index) override;
    int caretIndex() const override;
    bool useKey(const KeyboardEvent& event) override;
    void selectedLabelChanged() override;

    State skinState() const override;
    void partAdded(const Part& part) override;
    void partRemoved(const Part& part) override;
    void commitProperties() override;

private:
    void toggleDropDown();
    void watchSurroundings();

    QString _prompt;
    std::vector<Weak<DisplayObject>> _surroundings; ///< The ancestors, for as long as the list is open.
    bool _labelIsStale = false;
};

} // namespace ry
