/*
 * Drives the resource manager's view as a user would, with taps and typed text, and checks the
 * outcome in the storage directory. The fixture's helpers build on each other: a test writes its
 * files with store, opens one through the list pop-up with open and pick, edits it with
 * typeAtStart and reads the result back with stored. The view, its controller and the pop-ups
 * share one shell, so each step starts from whatever screen and opened file the step before left
 * behind.
 */
#include "ryComponents/text/RyTextArea.h"
#include "ryModules/ResourceManager/ResourceManagerUIController.h"
#include "ryModules/ResourceManager/ResourceManagerView.h"
#include "ryPlatform/files/Files.h"
#include "ryPlatform/files/Storage.h"
#include "ryPopUps/RyPopUpDataList.h"
#include "ryPopUps/RyPopUpError.h"
#include "ryPopUps/RyPopUpOK.h"
#include "support/FullDisk.h"
#include "support/ScriptedDevice.h"
#include "tables/Tables.h"

#include <QDir>

namespace ry::test {
namespace {

class Maintenance : public testing::Test {
protected:
    // Returns nothing because ASSERT_TRUE needs a void function. A failed write ends only this
    // helper, and the test itself runs on.
    static void store(const QString& name, const QByteArray& content)
    {
        ASSERT_TRUE(files::replace(storage::path(name), content));
    }

    // The file has to exist, since the result of the read is dereferenced unchecked.
    static QByteArray stored(const QString& name) { return *files::read(storage::path(name)); }

    // Reads the provider of the list in front, in its current order, so a tap on a header changes
    // what this returns. The front pop-up must be a data list.
    QStringList listed()
    {
        QStringList names;
        for (const QJsonValue row : shell.front<RyPopUpDataList>()->dataList->dataProvider())
            names << row["name"].toString();
        return names;
    }

    void pick(const QString& name)
    {
        // The position among the names serves as the row number, which holds because both follow
        // the provider's order. A missing name gives -1 and stops here, before rowAt is asked for
        // it.
        const int index = static_cast<int>(listed().indexOf(name));
        ASSERT_GE(index, 0) << name.toStdString();
        shell.tap(shell.front<RyPopUpDataList>()->dataList->table().rowAt(index)->cellAt(0));
    }

    void open(const QString& name)
    {
        shell.tap(view->buttonEdit);
        pick(name);
    }

    void typeAtStart(const QString& text)
    {
        view->inputArea->setFocus();
        shell.type(text);
    }

    // Members are constructed in this order: the view needs the shell, and the controller needs
    // both. Destruction runs the other way round, so the controller goes first.
    ScriptedDevice device;
    Shell shell;
    ResourceManagerView* view = shell.add<ResourceManagerView>(With::fullSize);
    ResourceManagerUIController controller{*view, shell.ui, shell.data};
};

TEST_F(Maintenance, BrowsesFoldersAndSavesAnEditedFile)
{
    // The list is expected to leave out b.jpg and notxml but to keep c.xml.tmp. Storing
    // z/deep/log.txt also brings the folders z and deep into being.
    for (const char* name : {"a.json", "b.jpg", "c.xml.tmp", "notxml", "z/deep/log.txt"})
        store(name, "text");
    store("z/settings.xml", "<settings><dpiScale>1</dpiScale></settings>");
    EXPECT_FALSE(view->buttonSave->enabled());

    shell.tap(view->buttonEdit);
    EXPECT_EQ(listed(), (QStringList{"z", "a.json", "c.xml.tmp"}));
    // The time differs from run to run, so only its shape is matched: ten digits or dots, a blank,
    // then five digits or colons.
    EXPECT_THAT(textOf(shell.front<RyPopUpDataList>()->dataList->table().rowAt(0)).toStdString(),
                testing::MatchesRegex(R"(z\|X\|storage:/?\|[0-9.]{10} [0-9:]{5})"));
    shell.saveScreenshot("maintenance-files");
    const RyItemRendererDataList* header = shell.front<RyPopUpDataList>()->dataList->headerRow;
    shell.tap(header->cellAt(0));
    EXPECT_EQ(listed(), (QStringList{"z", "c.xml.tmp", "a.json"}));
    // Sorting by the header treats a folder like any other name: the second tap sorts upwards and
    // moves z from the top to the end.
    shell.tap(header->cellAt(0));
    EXPECT_EQ(listed(), (QStringList{"a.json", "c.xml.tmp", "z"}));
    pick("z");
    EXPECT_EQ(listed(), (QStringList{"deep", "settings.xml"}));
    pick("settings.xml");
    EXPECT_FALSE(shell.front());
    EXPECT_EQ(view->fileNameLabel->text(), storage::urlOf(storage::path("z/settings.xml")));
    // XML is shown as the parser writes it out again, not as the bytes in the file.
    EXPECT_EQ(view->inputArea->text(), parsed(stored("z/settings.xml")).toXMLString());
    shell.saveScreenshot("maintenance");

    open("a.json");
    typeAtStart("more ");
    // Looking into a folder and leaving it again opens nothing else.
    open("z");
    shell.tap(shell.front<RyPopUpDataList>()->buttonCancel);
    shell.tap(view->buttonSave);
    EXPECT_EQ(stored("a.json"), "more text");

    // The data layer is shown read-only, and a save from there must not overwrite a.json, the file
    // opened before it.
    shell.node("plate", "QV-1");
    shell.tap(view->buttonDataLayer);
    EXPECT_TRUE(view->inputArea->text().contains("<plate>QV-1</plate>"));
    EXPECT_FALSE(view->inputArea->editable());
    shell.tap(view->buttonSave);
    EXPECT_EQ(stored("a.json"), "more text");

    shell.stage.resizeWindow({480, 800});
    shell.saveScreenshot("maintenance-480");
    shell.tap(view->buttonEdit);
    shell.saveScreenshot("maintenance-files-480");
}

// Text that does not parse is shown as it stands. The missing bracket can then be typed in, and
// the save keeps the umlaut intact.
TEST_F(Maintenance, MalformedXmlCanBeRepaired)
{
    store("broken.xml", "a>ü</a>");
    open("broken.xml");
    typeAtStart("<");
    shell.tap(view->buttonSave);
    EXPECT_EQ(stored("broken.xml"), "<a>ü</a>");
    EXPECT_EQ(shell.errors(), QStringList());
}

TEST_F(Maintenance, AFailedReadOrSaveIsReportedAndLosesNothing)
{
    store("a.txt", "first");
    store("gone.xml", "<a/>");
    open("a.txt");
    shell.tap(view->buttonEdit);
    // The file vanishes while the list still names it, so the pick succeeds and the read fails.
    // The editor has to stay with a.txt.
    QFile::remove(storage::path("gone.xml"));
    pick("gone.xml");
    EXPECT_EQ(shell.errors().filter("ERROR_READING_FILE").size(), 1);
    shell.tap(shell.front<RyPopUpError>()->buttonCancel);

    typeAtStart("the ");
    {
        // The block ends the full disk before the second save, which then writes the text typed
        // earlier without any retyping.
        const FullDisk full(6);
        shell.tap(view->buttonSave);
    }
    EXPECT_EQ(shell.errors().filter("ERROR_SAVING_FILE").size(), 1);
    EXPECT_EQ(stored("a.txt"), "first");
    shell.tap(shell.front<RyPopUpError>()->buttonCancel);
    shell.tap(view->buttonSave);
    EXPECT_EQ(stored("a.txt"), "the first");
    EXPECT_FALSE(QFile::exists(storage::path("gone.xml")));
}

TEST_F(Maintenance, AFileOfAMegabyteIsEditedWhole)
{
    QByteArray log;
    // Numbered lines make each one different, so a lost, doubled or swapped piece would show in
    // the comparison.
    for (int line = 0; log.size() < 1'000'000; ++line)
        log += QByteArray::number(line) + " GET https://example.test/vehicles?start=0&by=plate\n";
    store("log.txt", log);
    open("log.txt");
    typeAtStart("x");
    shell.tap(view->buttonSave);
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both megabytes on a failure.
    EXPECT_TRUE(stored("log.txt") == "x" + log);
}

TEST_F(Maintenance, AConfirmedResetLeavesNothingEvenAfterTheSaveOnLeaving)
{
    store("modules/package", "code");
    const XML plate = shell.node("plate", "QV-1");
    ASSERT_TRUE(shell.data.setDataSave(storage::path("localProcesses/1/data.xml")));
    // Changes the data after saving was turned on, so there is something to write when the reset
    // comes.
    plate.setText("QV-2");

    shell.tap(view->buttonReset);
    shell.tap(shell.front<RyPopUpOK>()->buttonCancel);
    EXPECT_EQ(stored("modules/package"), "code");
    EXPECT_FALSE(device.exited);

    shell.tap(view->buttonReset);
    shell.tap(shell.front<RyPopUpOK>()->buttonClose);
    EXPECT_TRUE(device.exited);
    // A module that turns saving on again with what is still delivered, such as a picture, brings nothing back.
    EXPECT_FALSE(shell.data.setDataSave(storage::path("localProcesses/1/data.xml")));
    // Leaving and a late change are the two remaining occasions for a save. Both come after the
    // reset, and the directory must still be empty.
    device.dispatchEvent(Device::EXITING);
    plate.append(XML("late"));
    shell.settle();
    EXPECT_TRUE(QDir(storage::directory()).isEmpty());
}

} // namespace
} // namespace ry::test
