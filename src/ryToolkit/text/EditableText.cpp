/*
 * Keeps a plain text and its selection in step with a Qt Quick editor item that is made on demand.
 * Setters change the component's own copy first and push it into the item; keys and input methods
 * change the item first, and readEditor() pulls the result back and dispatches the change event.
 * For many lines, followCaret() marks the caret for the next layout, which scrolls the viewport
 * once the content size has settled. Focus decides how the selection shows, and the drawing pass
 * hands focus and on-screen keyboard on to Qt.
 */
#include "ryToolkit/text/EditableText.h"

#include "ryPlatform/device/Device.h"
#include "ryPlatform/events/CallLater.h"
#include "ryToolkit/display/Surface.h"
#include "ryToolkit/layout/Geometry.h"
#include "ryToolkit/layout/Group.h"
#include "ryToolkit/qml/TextEditorItem.h"
#include "ryToolkit/scrolling/Swipe.h"
#include "ryToolkit/stage/Stage.h"
#include "ryToolkit/text/TextFormat.h"
#include "ryToolkit/text/TextPlacement.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

namespace ry {

namespace {

constexpr qreal preferredWidthInEms = 10;
constexpr QRgb defaultSelectionColor = 0xb4d5fe;

} // namespace

EditableText::EditableText()
{
    setFocusEnabled(true);
    addEventListener(MouseEvent::MOUSE_DOWN, this, &EditableText::press);
    addEventListener(MouseEvent::DRAG, this, &EditableText::drag);
    addEventListener(DisplayEvent::FOCUS_IN, this, &EditableText::gainFocus);
    addEventListener(DisplayEvent::FOCUS_OUT, this, &EditableText::loseFocus);
}

EditableText::~EditableText() = default;

void EditableText::setText(const QString& text)
{
    if (text == _text)
        return;
    // Stored before the item gets it: readEditor() compares with _text, so a text set from code
    // does not come back as an edit by the user.
    _text = text;
    _selection = {};
    if (_editor)
        _editor->setText(_text);
    showSelection();
    followCaret();
}

void EditableText::setSelection(TextSelection selection)
{
    _selection = focusEnabled() ? selection.within(_text) : TextSelection{};
    showSelection();
    if (hasFocus())
        followCaret();
}

void EditableText::setOptions(const Options& options)
{
    if (options == _options)
        return;
    // The item is told its line mode when it is made, so another mode drops it, and editor()
    // builds the next one from _text and _selection. The comparison needs the old options, hence
    // its place before the assignment.
    if (options.multiline != _options.multiline)
        _editor.reset();
    _options = options;
    setFocusEnabled(options.editable || options.selectable);
    if (_editor)
        configureEditor();
    // Set again because the new options may forbid a selection, or change whether it shows without
    // the focus.
    setSelection(_selection);
    invalidateSize();
    invalidateDrawing();
}

// The Qt Quick item

TextEditorItem& EditableText::editor()
{
    if (_editor)
        return *_editor;
    // An input method writes to the item directly. Listeners hear of that later, since they may delete the item.
    _editor = std::make_unique<TextEditorItem>(TextEditorItem::Lines{_options.multiline},
                                               [this] { callLater(this, [this] { readEditor(); }); });
    configureEditor(); // Before the text, so that a long one is laid out once.
    _editor->setText(_text);
    showSelection();
    return *_editor;
}

// Needs an item. The width comes from the present size, so each layout has to call this again.
void EditableText::configureEditor()
{
    _editor->setFont(TextFormat::of(*this).font());
    _editor->setAlignment(TextPlacement::of(*this).alignment);
    _editor->setReadOnly(!_options.editable);
    _editor->setPassword(_options.displayAsPassword);
    _editor->setWraps(wraps());
    // A field that has no room yet would otherwise break a long text into one line per character.
    const qreal room = size().shrunkBy(padding()).width();
    // At a font size of 16, many lines with a room of 10 keep the width they had, and from 16 on
    // they take the room. A single line takes any width, down to 0.
    if (!_options.multiline || room >= fontSize())
        _editor->item().setWidth(std::max(0.0, room));
}

// What the item holds may differ from _selection. While the selection is hidden, the item gets an
// empty range at the active end: anchor 2 and active 7 become 7 and 7, which leaves the caret in
// place.
void EditableText::showSelection()
{
    // The item draws selected text twice, so a transparent highlight would still show as bolder letters.
    if (_editor)
        _editor->select(showsSelection() ? _selection : TextSelection{_selection.active, _selection.active});
}

void EditableText::readEditor()
{
    // An input method's edit is read later, and setOptions() may have dropped the item in the
    // meantime.
    if (!_editor)
        return;
    const std::optional<QString> edited = _editor->takeEditedText();
    const bool changed = edited && *edited != _text;
    if (changed)
        _text = *edited;
    // A hidden selection is collapsed in the item, so reading it back would lose the anchor. The
    // own one is kept instead and only brought within the edited text.
    const TextSelection selection = showsSelection() ? _editor->selection() : _selection.within(_text);
    // The exchange has to stand left of the ||, or a changed text would skip storing the
    // selection.
    if (std::exchange(_selection, selection) != selection || changed)
        followCaret();
    // Comes last, so that listeners find text and selection up to date and nothing here touches
    // the item after them.
    if (changed)
        dispatchEvent(Event::CHANGE);
}

bool EditableText::wraps() const
{
    return styleOr(Style::lineBreak) == LineBreak::ToFit;
}

// Needs an item, whose content size it reads. A single line is centred even when it is too tall: a
// content of 26 in a box of 20 starts at -3. Many lines never start above the box; with 20 to
// spare and a shareAbove of 0.5 they start 10 down.
QPointF EditableText::textOrigin() const
{
    const QRectF box = QRectF({}, size()).marginsRemoved(padding());
    const qreal spare = box.height() - _editor->contentSize().height();
    if (!_options.multiline)
        return {box.left(), box.top() + spare / 2};
    return {box.left(), box.top() + std::max(0.0, spare) * TextPlacement::of(*this).shareAbove};
}

QRgb EditableText::selectionColor() const
{
    // Tested before the focus, so an inactive window gets its own colour even for the focused
    // text.
    if (!stage() || !stage()->window().isActive())
        return styleOr(Style::inactiveTextSelectionColor, defaultSelectionColor);
    return styleOr(hasFocus() ? Style::focusedTextSelectionColor : Style::unfocusedTextSelectionColor,
                   defaultSelectionColor);
}

// Validation

void EditableText::measure()
{
    const QSizeF line(preferredWidthInEms * fontSize(), TextFormat::of(*this).lineSpacing());
    // For many lines the content size is the one found by the last layout, so a grown text gets
    // its room only after layOut() has asked for another measuring.
    const QSizeF minimum(wraps() ? 0 : _contentSize.width(), std::max(line.height(), _contentSize.height()));
    setMeasuredSize(line.expandedTo(minimum).grownBy(padding()), minimum.grownBy(padding()));
}

void EditableText::layOut(QSizeF)
{
    invalidateDrawing();
    // A single line is measured by its font alone and an empty text has nothing to wrap, so
    // neither needs an item yet.
    if (!_editor && (!_options.multiline || _text.isEmpty()))
        return;
    const qreal widthBefore = editor().item().width();
    configureEditor();
    if (!_options.multiline)
        return;

    // Another width can wrap the lines anew and push the caret out of view.
    _caretToReveal = _caretToReveal || (hasFocus() && _editor->item().width() != widthBefore);
    const QSizeF content = _editor->contentSize();
    const QSizeF needed(wraps() ? 0 : std::ceil(content.width()), std::ceil(content.height()));
    // While the content size still changes, the viewport cannot be scrolled to a final place, so
    // the flag waits for the next pass. Only a pass that finds the size unchanged uses it up.
    if (std::exchange(_contentSize, needed) != needed)
        invalidateSize();
    else if (std::exchange(_caretToReveal, false))
        revealCaret();
}

void EditableText::draw(const Surface& surface)
{
    // With the focus even an empty text needs the item, for its caret.
    if (!_editor && _text.isEmpty() && !hasFocus())
        return;
    QQuickItem& item = editor().item();
    item.setParentItem(&surface.item());
    item.setPosition(surface.snapped(textOrigin()));

    // Qt's own focus brings dead keys and input methods, but on some touch devices the on-screen keyboard as well.
    if (hasFocus() && (_opensSoftKeyboard || !Device::current().hasTouchScreen()))
        item.forceActiveFocus();
    else
        item.setFocus(false);
    // Comes after the item has taken Qt's focus, since the input method serves the focused object.
    // The flag is used up, so that a mere redraw does not reopen a keyboard that the user has
    // closed.
    if (_opensSoftKeyboard && std::exchange(_softKeyboardToShow, false))
        QGuiApplication::inputMethod()->show();

    // The selection colour depends on whether the window is active. Drawing repeats, and the
    // unique connection keeps it from adding another each time.
    if (stage() && showsSelection())
        connect(&stage()->window(), &QWindow::activeChanged, this, &EditableText::invalidateDrawing,
                Qt::UniqueConnection);
    _editor->setLook({.color = surface.tint().value_or(styleOr(Style::color)),
                      .selectionColor = selectionColor(),
                      .followsCaret = hasFocus(),
                      .caretVisible = hasFocus() && _options.editable});
}

void EditableText::styleChanged(const StyleChange& change)
{
    UIComponent::styleChanged(change);
    // Even a new colour goes through the layout, which passes the format to the item and also
    // invalidates the drawing.
    if (change.effect() != StyleId::Nothing)
        invalidateLayout();
}

void EditableText::followCaret()
{
    invalidateDrawing();
    if (!_options.multiline)
        return;
    _caretToReveal = true;
    invalidateLayout();
}

void EditableText::revealCaret()
{
    auto* viewport = dynamic_cast<Group*>(parentElement());
    if (!viewport || !viewport->clipAndEnableScrolling())
        return;
    // The caret keeps the distance from the edges that the text has, so the first line scrolls to the very top.
    const QPointF margin = position() + textOrigin();
    const QRectF caret = _editor->caretRectangle().translated(margin);
    // Scrolls no further than needed. With a viewport 100 high, the component at 0, a text origin
    // of 5 and a caret from 155 to 175, lowest is 75 and highest 150: a position of 0 becomes 75,
    // 200 becomes 150, and 100 stays. The upper bound is applied last, so in a viewport too small
    // for both, the caret's top wins.
    const auto nearest = [&](Axis axis) {
        const qreal lowest =
            geometry::along(axis, caret.bottomRight() + position()) - geometry::along(axis, viewport->size());
        const qreal highest = geometry::along(axis, caret.topLeft() - margin);
        return std::min(std::max(geometry::along(axis, viewport->scrollPosition()), lowest), highest);
    };
    viewport->setScrollPosition({wraps() ? 0 : nearest(Axis::Horizontal), nearest(Axis::Vertical)});
}

// Input

bool EditableText::handleKey(QKeyEvent& event)
{
    if (!focusEnabled() || event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab)
        return false;
    const bool used = editor().sendKey(event);
    // Read at once rather than later, so that text and selection are right when the key has been
    // handled.
    readEditor();
    return used;
}

int EditableText::positionOf(const MouseEvent& event)
{
    // Has to come before textOrigin(), which reads the item without making one.
    TextEditorItem& item = editor();
    return item.positionAt(event.positionIn(*this) - textOrigin());
}

void EditableText::placeCaret(const MouseEvent& press)
{
    if (!focusEnabled())
        return;
    const int position = positionOf(press);
    const bool extends = _options.selectable && press.pointer.modifiers.testFlag(Qt::ShiftModifier);
    // With the anchor at 3, a Shift press at 9 selects 3 to 9; a plain press puts both ends at 9.
    setSelection({extends ? _selection.anchor : position, position});
}

void EditableText::press(const MouseEvent& event)
{
    const bool isTouch = event.pointer.isTouch || style(Style::interactionMode) == InteractionMode::Touch;
    // A finger may still turn out to scroll, so its first clear direction decides in drag(). A
    // mouse selects from the start.
    _drag = isTouch ? Drag::Undecided : Drag::Selects;
    placeCaret(event);
    // The user may have closed the keyboard that came with the focus.
    if (_opensSoftKeyboard) {
        _softKeyboardToShow = true;
        invalidateDrawing();
    }
}

void EditableText::drag(MouseEvent& event)
{
    // Decided once for each press: after that _drag is no longer Undecided, and a later turn of
    // the finger changes nothing.
    if (const std::optional<Axis> axis = swipeAxis(event); axis && _drag == Drag::Undecided)
        _drag = *axis == Axis::Horizontal ? Drag::Selects : Drag::Scrolls;
    if (_drag != Drag::Selects || !_options.selectable)
        return;
    // Keeps the scrollers from moving along. The drags that returned above go on to them.
    event.stopPropagation();
    setSelection({_selection.anchor, positionOf(event)});
}

void EditableText::gainFocus()
{
    showSelection();
    followCaret();
    if (!_options.editable || !_needsSoftKeyboard)
        return;
    Event notice(SOFT_KEYBOARD_ACTIVATING, Bubbles::Yes);
    // When the notice is prevented, _opensSoftKeyboard stays false, and draw() then withholds Qt's
    // focus on a device with a touch screen. Otherwise the keyboard opens in draw(), once the item
    // has the focus.
    if (dispatchEvent(notice))
        _opensSoftKeyboard = _softKeyboardToShow = !notice.isDefaultPrevented();
}

void EditableText::loseFocus()
{
    showSelection();
    invalidateDrawing();
    // The text may have left the screen, and is then not drawn again.
    if (_editor) {
        _editor->item().setFocus(false);
        _editor->setLook({.color = styleOr(Style::color)});
    }
    // Only a keyboard that this text asked for is hidden, and the next focus has to ask again.
    if (std::exchange(_opensSoftKeyboard, false))
        QGuiApplication::inputMethod()->hide();
}

} // namespace ry
