#pragma once

#include "ryToolkit/display/UIComponent.h"
#include "ryToolkit/text/TextSelection.h"

namespace ry {

class MouseEvent;
class TextEditorItem;

/// Plain text that the user can select and edit, without a frame. Dispatches `change` after each edit by the user.
///
/// It reads the text styles, the padding and the selection colours, and for many lines `lineBreak` and `verticalAlign`.
/// A text of many lines is never smaller than its content and, as an element of a viewport, scrolls to its caret.
/// A finger selects by setting out sideways; up and down it is left to the scrollers.
class EditableText : public UIComponent {
public:
    /// The device's on-screen keyboard is about to open, which `preventDefault` stops. It bubbles.
    static constexpr EventType<Event> SOFT_KEYBOARD_ACTIVATING{"softKeyboardActivating"};

    struct Options {
        bool multiline = false;
        bool editable = true;
        bool selectable = true;
        bool displayAsPassword = false; ///< For one line only.
        bool showsSelectionWithoutFocus = false;

        bool operator==(const Options&) const = default;
    };

    EditableText();
    ~EditableText() override;

    /// Setting another text puts the caret at its start.
    const QString& text() const { return _text; }
    void setText(const QString& text);

    /// A text that is neither editable nor selectable has no selection.
    TextSelection selection() const { return _selection; }
    void setSelection(TextSelection selection);

    const Options& options() const { return _options; }
    void setOptions(const Options& options);

    /// When off, the on-screen keyboard never opens and no notice goes out.
    bool needsSoftKeyboard() const { return _needsSoftKeyboard; }
    void setNeedsSoftKeyboard(bool needed) { _needsSoftKeyboard = needed; }

    /// Puts the caret where a press is, or nearest to it; with Shift the selection grows to there.
    void placeCaret(const MouseEvent& press);

protected:
    void measure() override;
    void layOut(QSizeF size) override;
    void draw(const Surface& surface) override;
    void styleChanged(const StyleChange& change) override;
    bool handleKey(QKeyEvent& event) override;

private:
    enum class Drag { Undecided, Selects, Scrolls };

    TextEditorItem& editor();
    void configureEditor();
    void showSelection();
    void readEditor();
    QPointF textOrigin() const;
    int positionOf(const MouseEvent& event);
    bool wraps() const;
    bool showsSelection() const { return hasFocus() || _options.showsSelectionWithoutFocus; }
    QRgb selectionColor() const;

    void press(const MouseEvent& event);
    void drag(MouseEvent& event);
    void gainFocus();
    void loseFocus();
    void followCaret();
    void revealCaret();

    QString _text;
    TextSelection _selection;
    Options _options;
    std::unique_ptr<TextEditorItem> _editor; ///< Made when the text first shows, or when its shape is first needed.
    QSizeF _contentSize{0, 0}; ///< Of many lines, at the width of the last layout.
    Drag _drag = Drag::Undecided;
    bool _needsSoftKeyboard = true;
    bool _opensSoftKeyboard = false;
    bool _softKeyboardToShow = false;
    bool _caretToReveal = false;
};

} // namespace ry
