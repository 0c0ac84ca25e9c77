/*
 * Follows text fields and text areas through their dialog: what opens it, what it is given, and
 * what comes back on accept or dismissal. The input in the row only displays the text; an edit
 * happens in the dialog, and the accept writes it to the node and reports it before the dialog
 * closes. The other tests cover how rows lay out their label, input and icon, how they follow the
 * language, and a dialog that contains such a field itself. Environment variables set for that
 * dialog are removed again at the end of the test.
 */
#include "Forms.h"

#include "ryComponents/scrolling/RyScroller.h"
#include "ryDynamicComponents/RyDCInputArea.h"
#include "ryPopUps/RyPopUpAutorisation.h"
#include "support/Languages.h"

#include <QScopeGuard>

namespace ry::test {
namespace {

using TextFields = Forms;

TEST_F(TextFields, AnAcceptWritesAndReportsWhileADismissalOnlyCloses)
{
    auto* field = add("a", "old");
    EventLog log(*field, Event::CHANGE, RyDCInput::INPUT_POP_UP_OPEN, RyDCInput::INPUT_POP_UP_CLOSE);
    // Checks from inside the event that the dialog is still open, so a change is reported before
    // the close.
    field->addEventListener(Event::CHANGE, field, [this] { EXPECT_TRUE(shell.ui.activePopUps()); });

    shell.tap(field->itemInput);
    keys("x{Cancel}");
    EXPECT_EQ(valueOf("a"), "old");
    // take() also empties the log, so the next comparison sees only new events. The dismissal
    // reports no change.
    EXPECT_EQ(log.take(), QStringList({"InputPopUpOpen", "InputPopUpClose"}));

    enter(field, "new");
    EXPECT_EQ(valueOf("a"), "new");
    EXPECT_EQ(log.take(), QStringList({"InputPopUpOpen", "change", "InputPopUpClose"}));
    EXPECT_FALSE(shell.front());

    // Even with the focus, the input in the row takes no typing.
    field->itemInput->setFocus();
    shell.type("typed");
    EXPECT_EQ(field->itemInput->text(), "new");
}

TEST_F(TextFields, WhatIsTypedReachesTheNodeAndOutlastsASecondAccept)
{
    auto* line = add("line", "");
    auto* area = add<RyDCInputArea>("area", "");
    const auto storedAfter = [this](const auto* field, const QString& typed) {
        // The second round types nothing and just accepts, which must leave the stored text as it
        // was.
        for (const QString& text : {typed, QString()}) {
            shell.click(field->itemInput);
            shell.type(text);
            keys("{Close}");
        }
        return field->dataXML().text();
    };

    // Each text could be altered on its way: outer and double spaces, markup, a reference, a
    // translation key, a date, a non-breaking space. They must be stored as typed, and the
    // reference must not be resolved.
    for (const QString text : {"a  b ", "<b>&amp;\"'", "$form.line$", "YES", "2026-01-15T10:30:00", "ü\u00a0€"}) {
        EXPECT_EQ(storedAfter(line, text), text);
        EXPECT_EQ(storedAfter(area, text), text);
    }
}

TEST_F(TextFields, TheDialogGetsTheTemplateAndThenTheFieldsOwnChildren)
{
    auto* field =
        add("a", "abc", "<f editable='true'><label translation='true'>YES</label></f>", Style::shiftMode("caps"));
    field->setPopUpStructure(XML("own", {XML("hint", "1")}));
    // The hint from the template comes first, then what the field adds. A selection from 3 to 0
    // covers all of "abc".
    const XML expected = *XML::parse(
        "<own><hint>1</hint><label>YES</label><value>abc</value><selectionStart>3</selectionStart>"
        "<selectionEnd>0</selectionEnd><displayAsPassword>false</displayAsPassword><shiftMode>caps</shiftMode></own>");
    // Opened twice, because the additions of the first opening must not pile up in the template.
    // Escape leaves the value unchanged between the two.
    for (int opening = 0; opening < 2; ++opening) {
        shell.click(field->itemInput);
        EXPECT_EQ(shell.front()->structureXML().toXMLString(), expected.toXMLString());
        shell.key(Qt::Key_Escape);
    }
}

TEST_F(TextFields, AReleaseOutsideOpensOnlyWithADraggedRange)
{
    auto* field = add("a", "abcdefghij");
    const QPointF start(field->itemInput->textDisplay->x() + 1, field->itemInput->height() / 2);
    // Starts 600 to the right of the text's beginning and moves straight down, so no range is
    // selected and the release outside must not open the dialog.
    shell.drag({field->itemInput, start + QPointF(600, 0)}, {0, 200});
    EXPECT_FALSE(shell.front());

    // The 40 to the right select some letters before the pointer leaves the input. The x then
    // replaces just these.
    shell.press({field->itemInput, start});
    shell.moveTo({field->itemInput, start + QPointF(40, 0)});
    shell.moveTo({field->itemInput, start + QPointF(40, 200)});
    shell.release();
    keys("x{Close}");
    // How many letters fit into 40 depends on the font: a and b must be gone, i and j must remain,
    // and the end of the range may lie anywhere between.
    EXPECT_THAT(valueOf("a").toStdString(), testing::MatchesRegex("x[c-h]+ij"));
}

TEST_F(TextFields, ScrollingAFormOpensNothing)
{
    shell.ui.setTouchControl(true);
    auto* scroller = shell.add<RyScroller>(With::size(600, 200));
    auto* rows = scroller->addViewport<VGroup>();
    // Three times as high as the scroller, so there is something to scroll and the field lies
    // under the finger.
    auto* field = add("a", "text", "<f editable='true'/>", With::height(600));
    rows->addElement(field);
    shell.ui.refreshUI();

    shell.pointer = User::Pointer::Finger;
    // The tap shows that the dialog does open at this very point; without that, the check after
    // the drag would prove little.
    shell.tap({300, 150});
    keys("{Cancel}");
    shell.drag({300, 150}, {0, -100});
    EXPECT_GT(rows->verticalScrollPosition(), 0);
    EXPECT_FALSE(shell.front());
}

TEST_F(TextFields, ReadOnlyDisabledAndUnboundFieldsOpenNothing)
{
    auto* readOnly = add("a", "secret", "<f/>", Style::dynamicIcon("Input_Keyboard"));
    auto* disabled = add("b", "", "<f editable='true'/>", With::enabled(false));
    // The third field was never given a node or a structure.
    for (const RyDCInput* field : {readOnly, disabled, shell.add<RyDCInput>(With::fullWidth)}) {
        shell.click(field->itemInput);
        EXPECT_FALSE(shell.front());
    }
    // A read-only field shows its text in itemValue, and an icon does not bring its button up.
    EXPECT_FALSE(readOnly->itemInput->visible() || readOnly->itemButton->visible());
    EXPECT_EQ(readOnly->itemValue->text(), "secret");

    // Set after the text was loaded, so the field has to redraw: six dots for the six letters of
    // "secret".
    readOnly->setDisplayAsPassword(true);
    EXPECT_EQ(readOnly->itemValue->text(), "••••••");
}

TEST_F(TextFields, AnIconBringsTheActionButtonUp)
{
    auto* field = add("a", "");
    EXPECT_FALSE(field->itemButton->visible());

    // The style is set on the form after the field was added, and must still reach it.
    shell.form->setStyle(Style::dynamicIcon, "Input_Keyboard");
    shell.click(field->itemButton);
    EXPECT_TRUE(shell.front<RyPopUpKeyboard>());
    EXPECT_EQ(field->itemButton->width(), field->itemButton->height());
}

TEST_F(TextFields, ALabelOfManyLinesMakesTheRowHigherButNotTheInput)
{
    const auto* plain = add("a", "");
    auto* field = add("b", "", "<f editable='true'/>", With::width(300));
    // A hundred characters in a row 300 wide need several lines. The other field gives the heights
    // of a row with a plain label.
    field->setLabel(QString("word ").repeated(20));
    shell.settle();
    EXPECT_GT(field->height(), 2 * plain->height());
    EXPECT_EQ(field->itemInput->height(), plain->itemInput->height());
    EXPECT_LT(field->itemLabel->layoutBounds().right(), field->itemInput->x());
}

TEST_F(TextFields, ThePromptAndATranslatedValueFollowTheLanguage)
{
    auto* field = add("a", "NO", "<f editable='true'><label translation='true'>YES</label></f>");
    // Without a prompt the input starts at half the row. As a prompt the label moves into the
    // input, which then takes the full width.
    EXPECT_EQ(field->itemInput->x(), field->width() / 2);

    field->setPrompt(true);
    field->setValueTranslation(true);
    // The language changes while the field exists, so both texts must be translated anew. Only the
    // display changes: the node keeps "NO".
    useLanguage("fr_FR", {{"YES", "Oui"}, {"NO", "Non"}});
    shell.settle();
    EXPECT_EQ(field->itemInput->prompt(), "Oui");
    EXPECT_EQ(field->itemInput->text(), "Non");
    EXPECT_EQ(field->itemInput->width(), field->width());
    EXPECT_EQ(valueOf("a"), "NO");
}

TEST_F(TextFields, TheTextAreaIsEditedInManyLines)
{
    auto* area = add<RyDCInputArea>("a", "old", "<f editable='true' shiftMode='caps'/>");
    shell.click(area->itemInput);
    // Both the key on the screen and the hardware Return add a line here, whereas Return accepts
    // in a field of one line. Only Close accepts.
    keys("a{Enter}b");
    shell.key(Qt::Key_Return);
    keys("c{Close}");
    EXPECT_EQ(valueOf("a"), "a\nb\nc");

    area->dataXML().setText(QString("line\n").repeated(60));
    shell.settle();
    // The scroll bar lies inside the input, but a click on it must not count as a click on the
    // text.
    shell.click(area->itemInput->scroller->verticalScrollBar);
    EXPECT_FALSE(shell.front());
}

TEST_F(TextFields, TheEditIconOfATextAreaKeepsClearOfItsScrollBar)
{
    auto* area = add<RyDCInputArea>("a", "", "<f editable='true'/>", Style::dynamicSkin("RyDCInputAreaSkin"),
                                    Style::dynamicIcon("Input_Keyboard"));
    ASSERT_TRUE(area->itemEditIcon->icon());
    // With no text there is no scroll bar to avoid. Once sixty lines bring it up, the icon's
    // distance from the right is 10 plus the width of the bar.
    EXPECT_EQ(area->itemEditIcon->right(), 20);

    area->dataXML().setText(QString("line\n").repeated(60));
    shell.settle();
    EXPECT_EQ(area->itemEditIcon->right(), 10 + area->itemInput->scroller->verticalScrollBar->width());
}

TEST_F(TextFields, TheDomainDialogOffersTheDefaultEachTimeAndCannotBeDismissed)
{
    // Must be set before the dialog is opened. The guard unsets it however the test ends, so that
    // later tests are not affected.
    qputenv("QELVO_DEFAULT_DOMAIN", "default.example");
    const auto restore = qScopeGuard([] { qunsetenv("QELVO_DEFAULT_DOMAIN"); });
    auto* dialog = shell.open<RyPopUpAutorisation>();
    EventLog log(*dialog, Event::CLOSE, Event::CANCEL);
    EXPECT_EQ(dialog->url->itemInput->text(), "default.example");

    shell.click(dialog->url->itemInput);
    EXPECT_EQ(shell.front<RyPopUpKeyboard>()->label->text(), "Server domain");
    // The keyboard opens with the default selected, so the typing replaces it.
    shell.type("example.org");
    shell.key(Qt::Key_Return);
    // Return has closed the keyboard, so Escape now meets the domain dialog, which must stay open
    // and report nothing.
    shell.key(Qt::Key_Escape);
    EXPECT_TRUE(log.names().isEmpty());
    shell.click(dialog->buttonClose);
    EXPECT_EQ(log.names(), QStringList{"close"});
    EXPECT_EQ(dialog->urlString(), "example.org");

    // A new dialog starts from the default again and not from the domain entered before.
    EXPECT_EQ(shell.open<RyPopUpAutorisation>()->urlString(), "default.example");
}

TEST_F(TextFields, TheDomainDialogNamesItsFieldOnce)
{
    qputenv("QELVO_DEFAULT_DOMAIN", "");
    const auto restore = qScopeGuard([] { qunsetenv("QELVO_DEFAULT_DOMAIN"); });
    auto* dialog = shell.open<RyPopUpAutorisation>();
    // The list is compared as a whole, so a second "Server domain", for instance as a prompt,
    // would fail.
    EXPECT_EQ(shownTexts(*dialog), (QStringList{"Connect to the server", "Server domain"}));

    shell.click(dialog->url->itemInput);
    EXPECT_EQ(shell.front<RyPopUpKeyboard>()->label->text(), "Server domain");
}

} // namespace
} // namespace ry::test
