/*
 * Types, clicks, drags and composes into inputs, areas and an XML viewer, and checks their text,
 * selection, scrolling and pictures. The fixture builds a scripted device and a UI for each test,
 * and its helpers read a selection, find a spot in the text or cut a field out of the window's
 * picture. Keys go to the field that holds the focus, so a test clicks a field or calls setFocus
 * before it types. Positions count UTF-16 units, and a "\r\n" takes two of them.
 */
#include "ryComponents/scrolling/RyScroller.h"
#include "ryComponents/text/RyTextArea.h"
#include "ryComponents/text/RyTextInput.h"
#include "ryComponents/text/RyXMLViewer.h"
#include "ryDynamicSkins/Default/skinClasses/text/RyTextInputSkin.h"
#include "ryToolkit/events/PropertyChangeEvent.h"
#include "support/Languages.h"
#include "support/ScriptedDevice.h"
#include "support/UI.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QQuickWindow>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace ry::test {

namespace {

class OtherInputSkin : public RyTextInputSkin {};

// Members are built in the order of their declaration and destroyed in reverse, so the scripted
// device is there before the UI and until after it.
class TextFieldTest : public testing::Test {
protected:
    RyTextInput* addInput(const auto&... settings) { return ui.add<RyTextInput>(With::size(200, 40), settings...); }
    RyTextArea* addArea(const QString& text) { return ui.add<RyTextArea>(With::size(300, 200), With::text(text)); }

    static std::pair<int, int> selectionOf(const TextField* field)
    {
        return {field->selectionAnchorPosition(), field->selectionActivePosition()};
    }

    /// The place just behind a text that begins the field's first line.
    static Spot behind(const TextField* field, const QString& text)
    {
        return {field->textDisplay, {TextFormat::of(*field).widthOf(text), 10}};
    }

    // The layout bounds serve as window coordinates here, which fits fields that are added
    // straight to the UI.
    QImage pictureOf(const DisplayObject* element) { return ui.grab().copy(element->layoutBounds().toRect()); }

    ScriptedDevice withoutTouchScreen;
    UI ui;
};

} // namespace

TEST_F(TextFieldTest, TypingEditsAtTheCaretAndLeavesTheRawText)
{
    RyTextInput* input = addInput(With::text("door"));
    EventLog log(*input, Event::CHANGE);
    // The caret lands at 2. The "ü", the "!" and the Backspace make three changes, whereas moving
    // the caret and pressing Return in a single-line input make none. Shift and Left then select
    // the "ü" from 3 back to 2, and the composed "é" below replaces it.
    ui.click(behind(input, "do"));
    ui.type("ü!");
    ui.key(Qt::Key_Backspace);
    ui.key(Qt::Key_Left, Qt::ShiftModifier);
    ui.key(Qt::Key_Return);
    EXPECT_EQ(input->text(), "doüor");
    EXPECT_EQ(input->rootText(), "door");
    EXPECT_EQ(selectionOf(input), std::pair(3, 2));
    EXPECT_THAT(log.take(), SizeIs(3));

    QInputMethodEvent composed;
    composed.setCommitString("é");
    QCoreApplication::sendEvent(ui.stage.window().focusObject(), &composed);
    ui.settle();
    EXPECT_EQ(input->text(), "doéor");

    // Qt's own single-line inputs stop at 32767 characters by default, so 40000 shows that no such
    // limit cuts the text.
    input->setText(QString(40000, u'x'));
    ui.type("y");
    EXPECT_EQ(input->text().size(), 40001);
}

TEST_F(TextFieldTest, AListenerMayDeleteTheFieldThatIsTypedInto)
{
    Weak<RyTextInput> input = addInput();
    // The field dies while it is still handling the "a", and the "b" then arrives with no field
    // left. The stage is named as the listener's context because it outlives the field.
    input->addEventListener(Event::CHANGE, &ui.stage, [&] { delete input.get(); });
    ui.click(input.get());
    ui.type("ab");
    EXPECT_FALSE(input);
}

TEST_F(TextFieldTest, TextSelectionAndFocusComeBeforeTheSkinAndOutlastIt)
{
    auto field = std::make_unique<RyTextInput>();
    field->setText("abc");
    // The 99 is cut to the length of 3 and the backward direction is kept. Typing "xy" therefore
    // replaces "bc", and the "z" lands behind them only if caret and focus survive the change of
    // skin.
    field->selectRange(99, 1);
    field->setFocus();
    RyTextInput* input = ui.stage.adopt(std::move(field));
    ui.refresh();
    EXPECT_EQ(selectionOf(input), std::pair(3, 1));
    ui.type("xy");

    ui.theme.skins["RyTextInputSkin"] = Class<Skin>::of<OtherInputSkin>();
    ui.refresh();
    ASSERT_TRUE(dynamic_cast<OtherInputSkin*>(input->skin()));
    ui.type("z");
    EXPECT_EQ(input->text(), "axyz");
}

TEST_F(TextFieldTest, AFingerSelectsSidewaysAndScrollsUpAndDown)
{
    ui.theme.touch = true;
    ui.pointer = User::Pointer::Finger;
    Group* viewport = ui.add<RyScroller>(With::size(300, 300))->addViewport();
    viewport->add<UIComponent>(With::size(900, 900));
    auto* input = viewport->add<RyTextInput>(With::y(200), With::size(200, 40), With::text("left front door"));
    ui.refresh();

    // The movement is mostly sideways, so it selects from 5 to the end at 15, although the content
    // of 900 by 900 could scroll both ways.
    ui.drag(behind(input, "left "), {200, -30});
    EXPECT_EQ(selectionOf(input), std::pair(5, 15));
    EXPECT_EQ(viewport->scrollPosition(), QPointF(0, 0));
    // This spot lies in the space behind "front", where no glyph covers the colour of the
    // selection.
    EXPECT_EQ(ui.pixel({input->textDisplay, {TextFormat::of(*input).widthOf("left front") + 2, 14}}),
              ui.theme.getColor("textInputColorFocused"));

    // Even from the frame, or the old range would make a form field take the scroll for a request to edit.
    ui.drag({input, {2, 2}}, {8, -100});
    EXPECT_EQ(selectionOf(input), std::pair(0, 0));
    EXPECT_GT(viewport->verticalScrollPosition(), 0);
}

TEST_F(TextFieldTest, ASelectionHidesWithoutTheFocusAndReturnsWithIt)
{
    RyTextInput* input = addInput(With::text("left front door"));
    const QImage plain = pictureOf(input);
    input->setFocus();
    input->selectRange(5, 10);
    EXPECT_NE(pictureOf(input), plain);

    ui.click(addInput(With::y(100)));
    EXPECT_EQ(pictureOf(input), plain);
    // The range 5 to 10 is only hidden, not dropped, so "rear" replaces "front" without a new
    // selection.
    input->setFocus();
    ui.type("rear");
    EXPECT_EQ(input->text(), "left rear door");
}

TEST_F(TextFieldTest, APasswordIsNeitherShownNorCopied)
{
    RyTextInput* input = addInput(With::text("secret"));
    input->setDisplayAsPassword(true);
    const QImage masked = pictureOf(input);
    // Both texts have six characters, so equal pictures mean that neither the letters nor their
    // widths show through. The empty text must differ, or a field that draws nothing at all would
    // pass.
    input->setText("WWWWWW");
    EXPECT_EQ(pictureOf(input), masked);
    input->setText("");
    EXPECT_NE(pictureOf(input), masked);

    // A known text goes in first, so that a copy of the password or an emptied clipboard would be
    // noticed.
    QGuiApplication::clipboard()->setText("before");
    input->setText("secret");
    input->selectAll();
    input->setFocus();
    ui.key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
}

TEST_F(TextFieldTest, ThePromptShowsWhileTheFieldIsEmpty)
{
    // The element type is spelled out because the two pointers have different classes and none
    // could be deduced from them. The click shows that focus alone does not hide the prompt.
    for (TextField* field : std::initializer_list<TextField*>{addInput(), ui.add<RyXMLViewer>(With::y(100))}) {
        field->setPrompt("Plate");
        ui.click(field);
        ASSERT_TRUE(field->promptDisplay);
        EXPECT_EQ(field->promptDisplay->text(), "Plate");
        EXPECT_TRUE(field->promptDisplay->isOnScreen());
        ui.type("a");
        EXPECT_FALSE(field->promptDisplay->isOnScreen());
        ui.key(Qt::Key_Backspace);
        field->setEnabled(false);
        EXPECT_TRUE(field->promptDisplay->isOnScreen());
        EXPECT_EQ(field->skin()->alpha(), 0.5);
    }
}

TEST_F(TextFieldTest, TheSkinFollowsBorderAndPadding)
{
    RyTextInput* input = addInput();
    // The text is inset by the border plus 5: 6 on each side for a border of 1, and 8 for the
    // border of 3 below. Padding does not move these bounds but is handed on to the two displays,
    // and without a border the text fills the whole field.
    EXPECT_EQ(input->textDisplay->layoutBounds(), QRectF(6, 6, 188, 28));
    DisplayObject::configure(*input, Style::borderWeight(3), Style::paddingLeft(12));
    ui.settle();
    EXPECT_EQ(input->textDisplay->layoutBounds(), QRectF(8, 8, 184, 24));
    EXPECT_EQ(input->promptDisplay->layoutBounds(), QRectF(1, 1, 198, 38));
    EXPECT_EQ(input->textDisplay->padding().left(), 12);
    EXPECT_EQ(input->promptDisplay->padding().left(), 12);

    input->setStyle(Style::borderVisible, false);
    ui.settle();
    EXPECT_EQ(input->textDisplay->layoutBounds(), QRectF(0, 0, 200, 40));
}

TEST_F(TextFieldTest, TheBorderTakesTheFocusColour)
{
    RyTextInput* input = addInput(Style::borderFocus(true));
    RyTextInput* plain = addInput(With::y(100));
    // The second round shows that the colour comes back after it was lost once. Each pixel lies on
    // the top edge of its field.
    for (int round = 0; round < 2; ++round) {
        ui.click(input);
        EXPECT_EQ(ui.pixel({100, 0}), ui.theme.getColor("textInputColorFocus"));
        ui.click(plain);
        EXPECT_EQ(ui.pixel({100, 0}), ui.theme.getColor("textInputColorBorder"));
        EXPECT_EQ(ui.pixel({100, 100}), ui.theme.getColor("textInputColorBorder"));
    }
}

TEST_F(TextFieldTest, OnlyTheViewerLetsTheOnScreenKeyboardOpen)
{
    int opened = 0;
    // Listening on the stage lets a field cancel the event first, so only requests that nobody
    // prevented are counted.
    ui.stage.addEventListener(EditableText::SOFT_KEYBOARD_ACTIVATING, &ui.stage,
                              [&](const Event& notice) { opened += !notice.isDefaultPrevented(); });
    for (TextField* field : std::initializer_list<TextField*>{addInput(), addArea("")}) {
        field->textDisplay->setNeedsSoftKeyboard(true); // As a downloaded skin may leave it.
        field->setFocus();
    }
    EXPECT_EQ(opened, 0);

    auto* viewer = ui.add<RyXMLViewer>(With::text("<discarded/>"));
    viewer->setFocus();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(viewer->text(), "");
}

TEST_F(TextFieldTest, ATranslatedInputKeepsItsRawTextAndFollowsTheLanguage)
{
    useLanguage("de_DE", {{"YES", "Ja"}});
    RyTextInput* input = addInput(Style::translation(true), With::text("YES"));
    EventLog log(*input, PropertyChangeEvent::PROPERTY_CHANGE);
    EXPECT_EQ(input->text(), "Ja");
    // Setting the very text that is on show does not make it the raw text. Otherwise "YES" would
    // be lost, and the change to French below would find nothing to translate.
    input->setText("Ja");
    EXPECT_EQ(input->rootText(), "YES");
    EXPECT_THAT(log.take(), IsEmpty());

    useLanguage("fr_FR", {{"YES", "Oui"}});
    EXPECT_EQ(input->text(), "Oui");
    EXPECT_THAT(log.take(), ElementsAre("propertyChange"));
    // A destroyed field can still be read but no longer follows the language, so it keeps "Oui"
    // when German returns.
    input->destroy();
    useLanguage("de_DE", {{"YES", "Ja"}});
    EXPECT_EQ(input->text(), "Oui");

    // The day comes first because the language is German again at this point. As with "YES", only
    // the shown text changes.
    RyTextInput* date = addInput(With::text("2030-03-05T14:30:00+0100"));
    date->setDateParserDayVisible(true);
    date->setStyle(Style::translation, true);
    EXPECT_EQ(date->text(), "05.03.2030");
    EXPECT_EQ(date->rootText(), "2030-03-05T14:30:00+0100");
}

TEST_F(TextFieldTest, EditingAnAreaChangesNothingButWhatIsTyped)
{
    RyTextArea* area = addArea("<b>1\u00a0km</b>\r\ntwo\r\nthree");
    // The third line begins at 18, so this selects "thr" backwards. "T" takes its place and moves
    // the caret to 19, and the line break adds two more, as it is written "\r\n" like the others
    // in this text. Tags and the non-breaking space must come through untouched.
    area->selectRange(21, 18);
    area->setFocus();
    ui.type("T");
    ui.key(Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(area->text(), "<b>1\u00a0km</b>\r\ntwo\r\nT\r\nee");
    EXPECT_EQ(selectionOf(area), std::pair(21, 21));
}

TEST_F(TextFieldTest, AReadOnlyAreaIsNeitherEditedNorSelected)
{
    RyTextArea* area = addArea("some words");
    ui.click(area);
    area->selectAll();
    // Turning editing off drops the selection made just before, and neither the key nor the drag
    // may bring one back.
    area->setEditable(false);
    ui.type("x");
    ui.drag(behind(area, "so"), {60, 0});
    EXPECT_EQ(area->text(), "some words");
    EXPECT_EQ(selectionOf(area), std::pair(0, 0));
}

TEST_F(TextFieldTest, AnAreaWrapsAMegabyteAndScrollsToItsCaret)
{
    // Each line has 46 characters with its break, which makes 1,012,000 in all.
    const QString text = QString("<part name=\"left front door\" state=\"dented\"/>\n").repeated(22000);
    RyTextArea* area = addArea(text);
    const Group* viewport = area->scroller->viewport();
    // A function rather than a number, because the content grows with the lines typed below.
    const auto end = [&] { return viewport->contentHeight() - viewport->height(); };
    EXPECT_TRUE(area->scroller->verticalScrollBar->visible());
    EXPECT_FALSE(area->scroller->horizontalScrollBar->visible());

    ui.click(area->textDisplay->mapToStage(QPointF(5, 5)));
    ui.key(Qt::Key_End, Qt::ControlModifier);
    ui.type("a");
    ui.key(Qt::Key_Return);
    // EXPECT_EQ would print both texts on a failure, a megabyte each.
    EXPECT_TRUE(area->text() == text + "a\n");
    EXPECT_NEAR(viewport->verticalScrollPosition(), end(), 2);

    // The item draws only what is in view, so it must hear of every scroll.
    ui.wheel({50, 50}, 1000);
    const QImage shown = ui.grab().copy(10, 10, 200, 180);
    QImage blank = shown;
    blank.fill(Qt::white);
    EXPECT_NE(shown, blank);

    area->setText(text);
    ui.settle();
    EXPECT_EQ(viewport->verticalScrollPosition(), 0);
}

TEST_F(TextFieldTest, AVeryLongLineIsEditedAndCopiedAsOneAlthoughItIsLaidOutInPieces)
{
    QString text = "head\r\n" + QString("😀").repeated(9000) + "\r\ntail";
    RyTextArea* area = addArea(text);
    area->setFocus();
    // The long line starts behind "head" and its break at 6 and has 9000 emoji of two units each,
    // so it ends at 18006. The copy must not gain breaks where the pieces meet.
    area->selectRange(6, 18006);
    ui.key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(QGuiApplication::clipboard()->text() == text.mid(6, 18000));

    // Around the end of the first piece, and then across joints.
    const std::pair<int, int> ranges[] = {{4006, 4006},  {4004, 4004}, {4002, 4002},
                                          {7001, 13001}, {1000, 5001}, {7006, 7006}};
    // The order of the ranges matters, as each edit shifts what follows. Emoji start at even
    // positions at first, and after three insertions of 3 units they start at odd ones behind
    // them, so 7001 and 13001 do not split a pair.
    for (const auto& [start, end] : ranges) {
        area->selectRange(start, end);
        ui.type("a");
        ui.key(Qt::Key_Return);
        text.replace(start, end - start, "a\r\n");
        ASSERT_TRUE(area->text() == text) << start;
        EXPECT_EQ(selectionOf(area), std::pair(start + 3, start + 3));
    }
    area->selectAll();
    ui.key(Qt::Key_Delete);
    // Undo brings nothing back, so the area stays empty.
    ui.key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(area->text(), "");
}

} // namespace ry::test
