/*
 * Opens and dismisses dialogs, and adds and removes a module, over and over, and checks that
 * nothing piles up on the stage. The tests hand a do-and-undo step to expectNoGrowth, which takes
 * a census once the first rounds are over and compares it with another at the end. Dialogs that a
 * field would open go through expectNoGrowthFrom, which builds the step from a piece of structure
 * XML and an optional function that fills the dialog. A step must leave the stage as it found it,
 * and the round number decides in which of two ways it ends.
 */
#include "endurance/Census.h"
#include "host/form/FormModule.h"
#include "ryPlatform/clock/Clock.h"
#include "ryPopUps/RyPopUpAutorisation.h"
#include "ryPopUps/RyPopUpCalendar.h"
#include "ryPopUps/RyPopUpDataList.h"
#include "ryPopUps/RyPopUpError.h"
#include "ryPopUps/RyPopUpImage.h"
#include "ryPopUps/RyPopUpImageCamera.h"
#include "ryPopUps/RyPopUpImageSelection.h"
#include "ryPopUps/RyPopUpInfoList.h"
#include "ryPopUps/RyPopUpInfoText.h"
#include "ryPopUps/RyPopUpKeyboard.h"
#include "ryPopUps/RyPopUpLoader.h"
#include "ryPopUps/RyPopUpNumpad.h"
#include "ryPopUps/RyPopUpOK.h"
#include "support/LoopbackServer.h"
#include "support/ScriptedDevice.h"
#include "support/Shell.h"

#include <QBuffer>

namespace ry::test {
namespace {

class Repetition : public testing::Test {
protected:
    /// The first rounds make what is kept on purpose, such as a dialog's one instance.
    void expectNoGrowth(const std::function<void(int round)>& doAndUndo)
    {
        // Two, because the steps take turns by round % 2: both ways of ending have been gone once
        // when the census is taken at round 2.
        constexpr int firstRounds = 2;
        constexpr int rounds = 200;
        Census before;
        // A failed ASSERT returns from the step alone, so the loop has to look for the failure
        // itself, or it would go on for the remaining rounds.
        for (int round = 0; round < firstRounds + rounds && !HasFailure(); ++round) {
            if (round == firstRounds)
                before = Census::take(&shell.stage);
            doAndUndo(round);
            // Gives work that waits for a later frame its turn before the next round or the final
            // census.
            shell.advanceFrames();
        }
        EXPECT_EQ(Census::take(&shell.stage), before);
    }

    /// Opens the dialog as a field does, and accepts and dismisses it in turn.
    template<typename Dialog>
    void expectNoGrowthFrom(const QString& content, const std::function<void(Dialog&)>& fill = {})
    {
        // The content must be well-formed, since the parsed result is dereferenced at once. The
        // rounds share this structure, so each gives its dialog a copy.
        const XML structure = *XML::parse("<structure><label>Title</label>" + content + "</structure>");
        expectNoGrowth([&](int round) {
            PopUpOpener opener;
            Dialog* dialog = opener.show<Dialog>(shell.ui);
            dialog->initControllers(&shell.data, &shell.ui);
            dialog->setStructureXML(structure.copy());
            if (fill)
                fill(*dialog);
            ASSERT_EQ(shell.front(), dialog);
            round % 2 == 0 ? dialog->close() : dialog->cancel();
            // Either way has to take the dialog off the front at once, as no frame has passed
            // since.
            ASSERT_FALSE(shell.front());
        });
    }

    // Declared before the shell, so that it is there when the shell is built and is destroyed
    // after it.
    ScriptedDevice device{"IOS"};
    Shell shell;
};

TEST_F(Repetition, TheDialogsForMessagesLeaveNothingBehind)
{
    expectNoGrowthFrom<RyPopUpOK>("<message>Sure?</message>");
    expectNoGrowthFrom<RyPopUpInfoText>("<text>A longer text</text>");
    expectNoGrowthFrom<RyPopUpLoader>("", [](RyPopUpLoader& dialog) { dialog.setLoadingPercent(50); });
    // The UI controller brings up this dialog itself, so no opener is needed. Even rounds leave by
    // its own button, odd ones by closing whatever is open.
    expectNoGrowth([this](int round) {
        shell.ui.showError("ERROR_SAVING_DATA");
        const auto* dialog = shell.front<RyPopUpError>();
        ASSERT_TRUE(dialog);
        if (round % 2 == 0)
            shell.click(dialog->buttonCancel);
        else
            shell.ui.closeAllPopUps();
    });
}

TEST_F(Repetition, TheDialogsForEntriesLeaveNothingBehind)
{
    expectNoGrowthFrom<RyPopUpKeyboard>("<value>Text</value>");
    expectNoGrowthFrom<RyPopUpNumpad>("<value>12</value>");
    expectNoGrowthFrom<RyPopUpCalendar>("<value>2024-03-09T14:05:00+0100</value><maxYear>2030</maxYear>");
    expectNoGrowthFrom<RyPopUpAutorisation>("");
}

TEST_F(Repetition, TheInformationListLeavesNothingBehind)
{
    expectNoGrowthFrom<RyPopUpInfoList>(R"(<owner label="Owner">Ada</owner><due>2024-03-09T14:05:00+0100</due>)");
}

TEST_F(Repetition, ThePickerLeavesNothingBehind)
{
    LoopbackServer server;
    // A total of 30 rows at two to a page makes 15 pages, though just one page of rows is served.
    server.serve("/rows", R"({"data": [{"plate": "A"}, {"plate": "B"}], "totalCount": 30})");
    shell.node("filter", "all");
    // The fill step waits until the loading sign is gone, so that the dialog is dismissed with its
    // rows in, not with the request still under way.
    expectNoGrowthFrom<RyPopUpDataList>(
        "<list><listData><plate>Plate</plate></listData></list><pager><itemsPerPage>2</itemsPerPage></pager>"
        "<dataProvider>"
            + server.url("/rows?filter=$form.filter$") + "</dataProvider>",
        [](RyPopUpDataList& dialog) { ASSERT_TRUE(waitUntil([&] { return !dialog.itemLoading->visible(); })); });
}

TEST_F(Repetition, TheDialogsForPhotosLeaveNothingBehind)
{
    device.camera = true;
    device.photoGallery.emplace();
    expectNoGrowthFrom<RyPopUpImageSelection>("<imageSize>64x48</imageSize>");
    expectNoGrowthFrom<RyPopUpImageCamera>("<imageSize>64x48</imageSize>");

    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    QBuffer photo;
    picture.save(&photo, "PNG");
    const DrawData drawing{.forms = {{.type = "measure", .thickness = 2, .points = {{5, 5}, {40, 30}}, .text = "3 cm"}},
                           .bounds = picture.size()};
    // The size is empty until the picture is in, so waiting for it keeps the dialog from being
    // dismissed halfway through loading.
    expectNoGrowthFrom<RyPopUpImage>("", [&](RyPopUpImage& dialog) {
        dialog.drawPanel->init(photo.data(), drawing.toString());
        ASSERT_TRUE(waitUntil([&] { return !dialog.drawPanel->imageSize().isEmpty(); }));
    });
}

TEST_F(Repetition, AModuleLeavesNothingBehind)
{
    // Registered once, outside the rounds, so that it cannot count as growth. The name has to
    // match the moduleID below.
    RyModule::registerClasses<form::FormView, form::FormController>(ClassRegistry::instance(), "Repeated");
    // The trailer's condition names a value of this module and one of another, so that the removal
    // has ties in both places to undo.
    const XML structure = *XML::parse(R"(<vehicle moduleID="Repeated">
        <validExp><dynExp>$vehicle.kind$</dynExp><regExp>.</regExp></validExp>
        <fields>
            <kind editable="true"><label>Kind</label></kind>
            <trailer><visibleExp><dynExp>$vehicle.kind$ $other.value$</dynExp><regExp>truck</regExp></visibleExp></trailer>
        </fields>
    </vehicle>)");

    expectNoGrowth([&](int round) {
        shell.structure.addModule(structure.copy());
        shell.ui.showView("vehicle", 0);
        // Every other one goes while it is still being loaded.
        if (round % 2 == 0) {
            shell.advanceFrames(4);
            ASSERT_TRUE(shell.stage.findElement("trailer"));
        }
        shell.structure.removeModule("vehicle");
    });
}

} // namespace
} // namespace ry::test
