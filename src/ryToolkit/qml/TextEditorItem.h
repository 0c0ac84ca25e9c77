#pragma once

#include "ryToolkit/qml/QmlItem.h"
#include "ryToolkit/qml/SoftBreaks.h"
#include "ryToolkit/text/TextSelection.h"

#include <QRectF>
#include <QRgb>

#include <functional>

class QFont;
class QKeyEvent;

namespace ry {

/// Qt Quick's `TextInput` or `TextEdit`, for plain text. It takes no pointer input and opens no on-screen keyboard.
///
/// Positions are those of the text as it was given, although the item counts a CR LF as one character. Editing such a
/// text keeps its kind of line ends.
class TextEditorItem : public QmlItem {
public:
    enum class Lines : bool { One, Many };

    struct Look {
        QRgb color = 0;
        QRgb selectionColor = 0;
        bool followsCaret = false; ///< Otherwise a line that is too long shows its beginning.
        bool caretVisible = false;
    };

    /// `onInput` runs from within the item, whenever something other than a setter changes the text or the selection.
    TextEditorItem(Lines lines, std::function<void()> onInput);
    ~TextEditorItem();

    void setText(const QString& text);
    /// The text, if the user has edited it since the last call.
    std::optional<QString> takeEditedText();

    TextSelection selection() const;
    void select(TextSelection selection);

    void setFont(const QFont& font);
    void setAlignment(Qt::Alignment alignment);
    void setLook(const Look& look);
    void setReadOnly(bool readOnly);
    /// For one line only.
    void setPassword(bool masked);
    /// For many lines only.
    void setWraps(bool wraps);

    QSizeF contentSize() const;
    QRectF caretRectangle() const;
    int positionAt(QPointF point) const;

    /// Returns whether the item used the key.
    bool sendKey(QKeyEvent& event);

private:
    void connectSignals();
    void setQuietly(const char* property, const QVariant& value);
    QTextDocument* document() const;
    QString readText() const;
    QString selectedText() const;
    int toItem(int position) const;
    int fromItem(int position) const;

    Lines _lines;
    std::function<void()> _onInput;
    std::unique_ptr<QObject> _textSignals;
    std::unique_ptr<QObject> _caretSignals;
    QString _crLfText; ///< The text while it has CR LF line ends, else empty.
    SoftBreaks _softBreaks;
    bool _quiet = false;
    bool _edited = false;
};

} // namespace ry
