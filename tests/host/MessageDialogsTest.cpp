/*
 * Opens the message dialogs in a shell and checks their texts, their answers and their looks. A
 * dialog is filled from a structure whose texts may be translation keys, while the error dialog
 * gathers what `showError` reports until the user dismisses it. Several tests keep the pointer
 * from the first opening, since a dialog of one type is opened again as the same object with a new
 * structure. Failed server requests reach the error dialog by themselves and can be sent again
 * from there. The frame tests measure pixels and bounds on the stage.
 */
#include "ryCommonLibrary/tools/server/ServerRequest.h"
#include "ryPopUps/RyPopUpError.h"
#include "ryPopUps/RyPopUpInfoText.h"
#include "ryPopUps/RyPopUpLoader.h"
#include "ryPopUps/RyPopUpOK.h"
#include "support/Languages.h"
#include "support/Shell.h"

using namespace ry;
using namespace ry::test;
using namespace Qt::StringLiterals;

namespace {

XML offlineQuestion()
{
    return XML("structure",
               {XML("label", "USERMESSAGE_START_OFFLINE_LABEL"), XML("message", "USERMESSAGE_START_OFFLINE_MESSAGE")});
}

// The rectangle starts at the element's own origin, so mapping it includes the position and scale
// of the elements around it.
QRectF boundsOnStage(const DisplayObject& element)
{
    return element.mapToStage(QRectF({}, element.size()));
}

} // namespace

TEST(RyPopUpOK, AsksInTheUsersLanguageAndReportsTheAnswer)
{
    Shell shell;
    auto* dialog = shell.open<RyPopUpOK>(offlineQuestion());
    EventLog log(*dialog, Event::CLOSE, Event::CANCEL);
    EXPECT_EQ(dialog->label->text(), "Start offline?");
    EXPECT_TRUE(dialog->message->text().startsWith("The server cannot be reached."));
    shell.click(dialog->buttonCancel);
    shell.tap(dialog->buttonClose);
    EXPECT_EQ(log.names(), (QStringList{"cancel", "close"}));

    shell.open<RyPopUpOK>(XML("structure", {XML("okOnly", "true")}));
    EXPECT_EQ(dialog->message->text(), "");
    EXPECT_FALSE(dialog->buttonCancel->visible());
    // With cancel gone, the remaining button takes the full width less a margin of 21 on either
    // side.
    EXPECT_EQ(dialog->buttonClose->width(), dialog->innerGroup->width() - 2 * 21);
    // Nothing but "true" asks for a single button; "yes" brings cancel back.
    shell.open<RyPopUpOK>(XML("structure", {XML("okOnly", "yes")}));
    EXPECT_TRUE(dialog->buttonCancel->visible());
}

TEST(RyPopUpError, ListsErrorsEachTranslatedAndSetApartUntilTheyAreDismissed)
{
    Shell shell;
    shell.ui.showError("YES");
    // Errors of separate calls are set apart by an empty line, the lines of one call by a plain
    // break. A key is translated at the start of each line, with the words after it kept.
    shell.ui.showError("NO\nYES please");
    auto* dialog = shell.front<RyPopUpError>();
    EXPECT_EQ(dialog->message->text(), "Yes\n\nNo\nYes please");
    // There is no failed request here, so there is nothing for this button to send again.
    EXPECT_FALSE(dialog->buttonClose->visible());
    useLanguage("fr_FR", {{"YES", "Oui"}});
    EXPECT_EQ(dialog->message->text(), "Oui\n\nNo\nOui please") << "What the pack lacks is the carried English.";

    bool wasHiddenFirst = false;
    // The listener runs during the event, so it sees whether the dialog was already hidden when
    // the event was sent. A listener that opens the next pop-up relies on that order.
    dialog->addEventListenerOnce(Event::CANCEL, dialog, [&] { wasHiddenFirst = !shell.ui.activePopUps(); });
    shell.click(dialog->buttonCancel);
    EXPECT_TRUE(wasHiddenFirst);
    shell.ui.showError("again");
    EXPECT_EQ(dialog->message->text(), "again");

    // Nobody has read that error away, and the next one must not go unseen.
    shell.ui.closeAllPopUps();
    shell.ui.showError("later");
    EXPECT_EQ(shell.errors(), (QStringList{"again", "later"}));
}

TEST(RyPopUpError, BreaksALongClassNameAtItsJointsOnAPhone)
{
    Shell shell({480, 800});
    shell.ui.showError("MODULE_WITHOUT_CLASSES ryModules.Windows::WindowsView ryModules.Windows::WindowsController");
    // The break points within the class names are zero-width spaces. They are taken out so that
    // the names can be searched for as plain text.
    const QStringList lines = shell.front<RyPopUpError>()->message->displayedLines().replaceInStrings(u"\u200B"_s, "");
    ASSERT_GT(lines.size(), 2);
    for (const QString word : {"WindowsView", "WindowsController"}) {
        EXPECT_TRUE(std::ranges::any_of(lines, [&](const QString& line) { return line.contains(word); }))
            << lines.join(" / ").toStdString();
    }
}

TEST(RyPopUpError, RetriesEachRequestThatStillHasAnOwnerOnceAndInOrder)
{
    Shell shell;
    QStringList sent;
    std::map<QString, std::unique_ptr<ServerRequest>> requests;
    for (const QString name : {"second", "deleted", "destroyed", "first"}) {
        // An empty reference makes a request fail at once.
        shell.node(name);
        auto& request = requests[name] = std::make_unique<ServerRequest>("$form." + name + '$', &shell.data, &shell.ui);
        // `name` is captured by value because the loop variable is gone when the listener runs.
        // The clear event marks each time a request is made.
        request->addEventListener(Event::CLEAR, request.get(), [&, name] { sent.append(name); });
    }
    // The order of failing differs from the order of creation and from that of the map, and
    // "first" fails twice, so neither a wrong order nor a repeated request can go unnoticed.
    for (const char* name : {"first", "deleted", "second", "destroyed", "first"})
        requests[name]->makeRequest();
    shell.ui.showError("no request");
    // Two ways to lose a request: this one is freed, while the next is destroyed but still in
    // memory. Neither may be sent again.
    requests["deleted"].reset();
    requests["destroyed"]->destroy();
    sent.clear();

    shell.click(shell.front<RyPopUpError>()->buttonClose);
    EXPECT_EQ(sent, (QStringList{"first", "second"}));
    // The old errors are gone, "no request" among them. The two requests that were sent again have
    // failed at once and account for both entries.
    EXPECT_EQ(shell.errors().size(), 2);
    shell.saveScreenshot("error-retry");
}

TEST(RyPopUpLoader, KeepsItsBarOverANewStructureAndDropsItWhenHidden)
{
    Shell shell;
    auto* dialog = shell.open<RyPopUpLoader>();
    const RyLoadingIndicator& indicator = *dialog->loadingIndicator.get();
    dialog->setLoadingPercent(40);
    dialog->setLoadingText("Sending photos");
    shell.advanceFrames(2);
    shell.saveScreenshot("loader");
    EXPECT_TRUE(indicator.loadingLabel->isOnScreen());

    // A new structure drops the loading text but must not reset the progress; that happens when
    // the dialog is hidden and opened again.
    dialog->setStructureXML(XML("structure"));
    EXPECT_FALSE(indicator.loadingLabel->isOnScreen());
    EXPECT_TRUE(indicator.barGroup->isOnScreen());
    shell.ui.hidePopUp(Class<RyPopUp>::of<RyPopUpLoader>());
    shell.open<RyPopUpLoader>();
    EXPECT_FALSE(indicator.barGroup->isOnScreen());
}

TEST(DialogFrame, IsSizedByTheFontAndColouredByTheTheme)
{
    Shell shell;
    auto* dialog = shell.open<RyPopUpInfoText>(XML("structure", {XML("label", "INFO"), XML("text", "Read me")}));
    const DisplayObject* button = dialog->findElement("buttonCancel");
    EXPECT_EQ(dialog->text->text(), "Read me");
    EXPECT_EQ(dialog->label->height(), 53);
    EXPECT_EQ(button->size(), QSizeF(54, 54));
    // The close button is 54 wide, and one more unit separates it from the label.
    EXPECT_EQ(dialog->label->width(), dialog->innerGroup->width() - 55);
    EXPECT_EQ(shell.pixel({dialog->label.get(), {3, 3}}), 0x3b3636u);
    EXPECT_EQ(shell.pixel({dialog->innerGroup.get(), {3, 60}}), 0xefefefu);
    // This corner lies outside the dialog, where the cover is mixed with what is behind it: 0.8 *
    // 255 + 0.2 * 105 = 225, give or take one for rounding.
    EXPECT_NEAR(qRed(shell.pixel({1, 1})), 0.8 * 0xff + 0.2 * 0x69, 1);

    // Half a unit to the left of the group, which is where its border is drawn.
    const Spot rim(dialog->innerGroup.get(), {-0.5, 60});
    EXPECT_GT(qRed(shell.pixel(rim)), 0x80) << "Black stands for no border.";
    dialog->setStyle(Style::borderColor, 0xff0000);
    EXPECT_EQ(shell.pixel(rim), 0xff0000u);

    EventLog log(*dialog, Event::CANCEL);
    shell.click(button);
    EXPECT_EQ(log.names(), QStringList{"cancel"});
}

TEST(DialogFrame, FitsTheScreenAndScrollsALongTextRatherThanShrinkingIt)
{
    const QString sentence = "The left front door has a scratch of about twelve centimetres below the handle. ";
    for (const QSizeF size : {QSizeF(1280, 800), QSizeF(480, 800)}) {
        Shell shell(size);
        const auto expectFit = [&](const QString& name) {
            const RyPopUp* dialog = shell.front();
            shell.saveScreenshot(QStringLiteral("%1-%2").arg(name).arg(size.width()));
            const QRectF box = boundsOnStage(*dialog->innerGroup.get());
            EXPECT_TRUE(QRectF({}, size).contains(box)) << name.toStdString();
            // The distances across and down are added, so the dialog may be off centre by 2 in
            // total.
            EXPECT_LE((box.center() - QRectF({}, size).center()).manhattanLength(), 2);
            // A long text must scroll; shrinking the dialog until it fits would fail here.
            EXPECT_GT(dialog->innerGroup->scale(), 0.8);
        };

        shell.open<RyPopUpOK>(offlineQuestion());
        expectFit("question");
        shell.ui.closeAllPopUps();
        shell.open<RyPopUpInfoText>(XML("structure", {XML("label", sentence), XML("text", sentence.repeated(30))}));
        expectFit("text");
        shell.ui.closeAllPopUps();
        for (int count = 0; count < 40; ++count)
            shell.ui.showError("ERROR_NO_INTERNET_OR_WRONG_DOMAIN");
        expectFit("errors");

        const RyLabel* message = shell.front<RyPopUpError>()->message;
        const qreal top = boundsOnStage(*message).top();
        // Turning the wheel down moves the text up, so its top gets a smaller value.
        shell.wheel(QRectF({}, size).center(), -3);
        EXPECT_LT(boundsOnStage(*message).top(), top);
    }
}
