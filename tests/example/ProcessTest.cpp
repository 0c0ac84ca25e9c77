/*
 * Checks how a saved inspection is taken up again: what process::resume restores, what it leaves
 * out when saving, and what becomes of a file it cannot read. The tests write the file first, call
 * resume and read the file back.
 */
#include "common/Process.h"

#include "ryCommonLibrary/tools/files/XMLManager.h"
#include "ryCore/dataManager/DataController.h"
#include "ryPlatform/files/Files.h"
#include "ryPlatform/files/Storage.h"
#include "support/RecordingUIController.h"
#include "support/Testing.h"

namespace ry::test {
namespace {

namespace process = inspection::process;

TEST(ExampleProcess, theFirstModuleToResumeRestoresTheValuesOfAll)
{
    ASSERT_TRUE(files::replace(process::file(), R"(<data>
        <resources><os>OLD</os></resources>
        <early><moduleFlags><valid>true</valid></moduleFlags><plate>B-AA 104</plate><page noSave="true">3</page></early>
        <late><remarks>A day's work</remarks></late>
    </data>)"));
    DataController data;
    RecordingUIController ui;

    process::resume(data, ui);
    // Entered between the two calls. It has to be in the file at the end, so the second call must
    // not put the old state back.
    data.createModuleNode("early").setChildText("mileage", "1200");
    process::resume(data, ui);

    const XML saved = *XMLManager::getXML(process::file());
    // The whole content is compared, so a leftover of moduleFlags or of the noSave page would
    // fail.
    EXPECT_TRUE(saved.child("early").hasSameContent(XML("early", {XML("plate", "B-AA 104"), XML("mileage", "1200")})));
    EXPECT_TRUE(saved.child("late").hasSameContent(XML("late", {XML("remarks", "A day's work")})));
    EXPECT_FALSE(saved.child("resources"));
    EXPECT_TRUE(ui.errors.isEmpty());
}

TEST(ExampleProcess, anUnreadableFileIsPutAsideAndReported)
{
    // Ends in the middle of a word, as when writing was broken off.
    const QByteArray broken = "<data><late><remarks>A day's wo";
    ASSERT_TRUE(files::replace(process::file(), broken));
    DataController data;
    RecordingUIController ui;

    process::resume(data, ui);

    EXPECT_EQ(ui.errors, QStringList{"ERROR_PROCESS_UNREADABLE"});
    // The damaged bytes survive unchanged under another folder, while a readable file takes the
    // usual place.
    EXPECT_EQ(*files::read(storage::path("localProcesses/inspectionx/process.xml")), broken);
    EXPECT_TRUE(*XMLManager::getXML(process::file()));
}

} // namespace
} // namespace ry::test
