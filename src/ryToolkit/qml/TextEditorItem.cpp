/*
 * Wraps a QML text input and translates between the text as given, which may have CR LF, and the
 * item's, which has one character for a line end and may have soft breaks. Setters write while
 * `_quiet` is set, which mutes the item's signals; other changes run `_onInput`, and changes of
 * the text also set `_edited` until `takeEditedText` or `setText` clears it. After an edit, take
 * the text before reading the selection, since positions are counted in the stored CR LF text,
 * which `takeEditedText` brings up to date.
 */
#include "ryToolkit/qml/TextEditorItem.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickTextDocument>
#include <QScopedValueRollback>
#include <QTextDocument>

namespace ry {

namespace {

constexpr QStringView crLf = u"\r\n";

// The typed `indexAt` gives `positionAt` one signature that `invokeMethod` can match. Without the
// `maximumLength`, `TextInput` would cut a text at 32767 characters.
constexpr char oneLineSource[] = R"(
    import QtQuick
    TextInput {
        property bool masked: false
        echoMode: masked ? TextInput.Password : TextInput.Normal
        passwordMaskDelay: 0
        maximumLength: 0x7fffffff
        clip: contentWidth > width
        activeFocusOnPress: false
        selectByMouse: false
        persistentSelection: true
        function indexAt(x: real, y: real): int { return positionAt(x, y) }
    })";

constexpr char manyLinesSource[] = R"(
    import QtQuick
    TextEdit {
        property bool wraps: true
        wrapMode: wraps ? TextEdit.Wrap : TextEdit.NoWrap
        textFormat: TextEdit.PlainText
        activeFocusOnPress: false
        selectByMouse: false
        selectByKeyboard: true
        persistentSelection: true
        function indexAt(x: real, y: real): int { return positionAt(x, y) }
    })";

} // namespace

TextEditorItem::TextEditorItem(Lines lines, std::function<void()> onInput)
    : QmlItem(lines == Lines::One ? oneLineSource : manyLinesSource)
    , _lines(lines)
    , _onInput(std::move(onInput))
{
    item().setAcceptedMouseButtons(Qt::NoButton);
    connectSignals();
}

TextEditorItem::~TextEditorItem() = default;

void TextEditorItem::connectSignals()
{
    const auto relay = [this](const char* signal, bool isEdit) {
        return onSignal(signal, [this, isEdit] {
            if (_quiet)
                return;
            // Once set it stays set, so a caret move that follows an edit does not hide the edit.
            _edited = _edited || isEdit;
            _onInput();
        });
    };
    _textSignals = relay(SIGNAL(textChanged()), true);
    _caretSignals = relay(SIGNAL(cursorPositionChanged()), false);
}

void TextEditorItem::setQuietly(const char* property, const QVariant& value)
{
    const QScopedValueRollback quiet(_quiet, true);
    set(property, value);
}

void TextEditorItem::setText(const QString& text)
{
    _edited = false;
    if (_lines == Lines::One) {
        // CR and LF each become a space of their own, so a CR LF leaves two. The length stays the
        // same, and positions need no mapping.
        setQuietly("text", QString(text).replace(u'\r', u' ').replace(u'\n', u' '));
    } else {
        _crLfText = text.contains(crLf) ? text : QString();
        const SoftBreaks::Split split = SoftBreaks::split(text);
        setQuietly("text", split.text);
        if (document())
            _softBreaks.track(*document(), split);
    }
}

std::optional<QString> TextEditorItem::takeEditedText()
{
    if (!std::exchange(_edited, false))
        return std::nullopt;
    QString text = readText();
    // Each line end is written as CR LF, even one that was a lone LF before the edit.
    if (!_crLfText.isEmpty())
        _crLfText = text.replace(u'\n', crLf.toString());
    return text;
}

/// Null for one line.
QTextDocument* TextEditorItem::document() const
{
    const auto* holder = get("textDocument").value<QQuickTextDocument*>();
    return holder ? holder->textDocument() : nullptr;
}

QString TextEditorItem::readText() const
{
    // The property of a `TextEdit` would turn every no-break space into a plain one.
    if (document())
        return _softBreaks.joined(document()->toRawText().replace(QChar::ParagraphSeparator, u'\n'));
    return get("text").toString();
}

QString TextEditorItem::selectedText() const
{
    // Only the soft breaks are discounted here, since `readText` has one character for a line end,
    // where `fromItem` would count two.
    const int start = _softBreaks.fromDocument(get("selectionStart").toInt());
    return readText().mid(start, _softBreaks.fromDocument(get("selectionEnd").toInt()) - start);
}

int TextEditorItem::toItem(int position) const
{
    // Takes off one for each CR LF that lies wholly before the position, then allows for the soft
    // breaks. In `ab` CR LF `cd` without soft breaks, 4 becomes 3, and so does 3, which lies
    // between CR and LF.
    return _softBreaks.toDocument(position - static_cast<int>(QStringView(_crLfText).left(position).count(crLf)));
}

int TextEditorItem::fromItem(int position) const
{
    position = _softBreaks.fromDocument(position);
    // Each CR LF that is passed moves `position` on by one, which keeps it comparable with `at`,
    // an index into the text as given. In `a` CR LF `b` CR LF `c`, 4 grows to 5 at index 1 and to
    // 6 at index 4.
    for (qsizetype at = _crLfText.indexOf(crLf); at >= 0 && at < position; at = _crLfText.indexOf(crLf, at + 1))
        ++position;
    return position;
}

TextSelection TextEditorItem::selection() const
{
    const int caret = get("cursorPosition").toInt();
    const int start = get("selectionStart").toInt();
    const int end = get("selectionEnd").toInt();
    // The item gives its selection in ascending order, so the end without the caret is the anchor:
    // with 2 to 5 selected and the caret at 2, it is 5.
    const int otherEnd = caret == start ? end : start;
    return {.anchor = fromItem(start == end ? caret : otherEnd), .active = fromItem(caret)};
}

void TextEditorItem::select(TextSelection selection)
{
    const QScopedValueRollback quiet(_quiet, true);
    // The caret goes to the second position, so this order keeps the direction of the selection.
    QMetaObject::invokeMethod(&item(), "select", Q_ARG(int, toItem(selection.anchor)),
                              Q_ARG(int, toItem(selection.active)));
}

void TextEditorItem::setFont(const QFont& font)
{
    setQuietly("font", font);
}

void TextEditorItem::setAlignment(Qt::Alignment alignment)
{
    setQuietly("horizontalAlignment", static_cast<int>(alignment));
}

void TextEditorItem::setLook(const Look& look)
{
    setQuietly("color", QColor(look.color));
    setQuietly("selectedTextColor", QColor(look.color));
    setQuietly("selectionColor", QColor(look.selectionColor));
    setQuietly("cursorVisible", look.caretVisible);
    if (_lines == Lines::One)
        setQuietly("autoScroll", look.followsCaret);
}

void TextEditorItem::setReadOnly(bool readOnly)
{
    if (get("readOnly").toBool() == readOnly)
        return;
    // The switch moves the caret to the end.
    const TextSelection before = selection();
    setQuietly("readOnly", readOnly);
    select(before);
}

void TextEditorItem::setPassword(bool masked)
{
    if (_lines == Lines::One)
        setQuietly("masked", masked);
}

void TextEditorItem::setWraps(bool wraps)
{
    if (_lines == Lines::Many)
        setQuietly("wraps", wraps);
}

QSizeF TextEditorItem::contentSize() const
{
    return {get("contentWidth").toReal(), get("contentHeight").toReal()};
}

QRectF TextEditorItem::caretRectangle() const
{
    return get("cursorRectangle").toRectF();
}

int TextEditorItem::positionAt(QPointF point) const
{
    int position = 0;
    QMetaObject::invokeMethod(&item(), "indexAt", Q_RETURN_ARG(int, position), Q_ARG(double, point.x()),
                              Q_ARG(double, point.y()));
    return fromItem(position);
}

bool TextEditorItem::sendKey(QKeyEvent& event)
{
    // With Shift the item would insert a Unicode line separator, which no reader of the text expects.
    const bool isEnter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    const Qt::KeyboardModifiers modifiers = isEnter ? event.modifiers() & ~Qt::ShiftModifier : event.modifiers();
    QKeyEvent key(event.type(), event.key(), modifiers, event.text(), event.isAutoRepeat());
    // The item would hand the soft breaks to the clipboard as real ones.
    const bool copies =
        key.type() == QEvent::KeyPress && (key.matches(QKeySequence::Copy) || key.matches(QKeySequence::Cut));
    // Read before the key is sent, since a cut removes the selection. With nothing selected it is
    // empty, and the clipboard is not overwritten below.
    const QString copied = copies && !_softBreaks.isEmpty() ? selectedText() : QString();
    QCoreApplication::sendEvent(&item(), &key);
    if (!copied.isEmpty())
        QGuiApplication::clipboard()->setText(copied);
    return key.isAccepted();
}

} // namespace ry
