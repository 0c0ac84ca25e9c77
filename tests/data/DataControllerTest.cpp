/*
 * Changes the XML layer that a DataController holds, then reads the process file back and compares
 * it with that layer. Structural changes and first texts are expected in the file at once, while
 * replaced values wait for the next save, for closing, or for the application to leave. The
 * fixture shares one scripted device, one controller and one module with a field, and sets the
 * save path before a test body runs. Write failures are staged with a full disk or a directory in
 * the file's place, and the last test kills a separate saving process.
 */
#include "ryCore/dataManager/DataController.h"
#include "ryPlatform/events/ErrorEvent.h"
#include "ryPlatform/files/Files.h"
#include "ryPlatform/files/Storage.h"
#include "support/FullDisk.h"
#include "support/ScriptedDevice.h"
#include "support/Testing.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>

#include <thread>

namespace ry {
namespace {

/// Null when the file is missing or not well-formed.
XML readLayer(const QString& path)
{
    // A failed read is turned into empty bytes, which the parser refuses, so both kinds of failure
    // end in the null handle.
    const Result<QByteArray> bytes = files::read(path);
    const Result<XML> layer = XML::parse(bytes ? *bytes : QByteArray());
    return layer ? *layer : XML();
}

class ProcessFile : public testing::Test {
protected:
    // The module and the field are already in the layer here, because the members are initialized
    // before SetUp runs.
    void SetUp() override { ASSERT_TRUE(_data.setDataSave("storage:/processes/7/data.xml")); }

    // Compares the whole layer, not just the last change. A missing file reads as null and counts
    // as out of date.
    bool isUpToDate() const { return readLayer(_file).hasSameContent(_data.dataLayer()); }

    // The order matters: the controller has to exist before the module it creates, and the module
    // before its field. Destruction runs backwards, so the device outlives the controller.
    test::ScriptedDevice _device;
    DataController _data;
    const XML _module = _data.createModuleNode("module");
    const XML _field = _module.append(XML("field", "old"));
    const QString _folder = storage::path("processes/7");
    const QString _file = _folder + "/data.xml";
};

TEST_F(ProcessFile, IsWrittenByExactlyTheChangesThatSave)
{
    const XML empty = _module.append(XML("empty"));
    const XML quiet = _module.append(XML("quiet"));
    const XML nested = _module.append(XML("nested", {XML("inner", "1")}));
    // The steps build on each other: the same element gets its first text, is emptied and is later
    // removed. Marking an element with noSave covers its own text and its direct children, but a
    // change one level further down saves again. The last step turns saving off and therefore has
    // to stay last.
    const struct {
        const char* name;
        bool saves;
        std::function<void()> change;
    } steps[] = {
        {"replacing a value", false, [&] { _field.setText("new"); }},
        {"nothing into an empty element", false, [&] { empty.setText(""); }},
        {"a first text", true, [&] { empty.setText(" first\r\n"); }},
        {"emptying a value", false, [&] { empty.setText(""); }},
        {"an empty text in place of children", true, [&] { nested.setText(""); }},
        {"an attribute", true, [&] { _field.setAttribute("key", "1"); }},
        {"a name", true, [&] { _field.setName("no name"); }},
        {"marking an element", false, [&] { quiet.setAttribute("noSave", "true"); }},
        {"a first text in a marked element", false, [&] { quiet.setText("1"); }},
        {"a child in a marked element", false, [&] { quiet.append(XML("child")); }},
        {"a change of that child", true, [&] { quiet.child("child").append(XML("grandchild")); }},
        {"a removal", true, [&] { empty.remove(); }},
        {"a module, with saving off", false,
         [&] { EXPECT_TRUE(_data.setDataSave("") && _data.createModuleNode("m")); }},
    };
    for (const auto& [name, saves, change] : steps) {
        // With the file gone before the step, its existence afterwards proves that this very step
        // wrote it.
        QFile::remove(_file);
        change();
        EXPECT_EQ(QFile::exists(_file), saves) << name;
        // A step that saves must also bring along what earlier steps left unsaved, such as the
        // replaced value of the first one.
        EXPECT_EQ(isUpToDate(), saves) << name;
    }
}

TEST_F(ProcessFile, GetsReplacedValuesWhenTheApplicationLeaves)
{
    for (const auto farewell : {Device::SUSPEND, Device::EXITING}) {
        // Each round needs a value that is not in the file yet: "old" becomes "older", then
        // "olderer".
        _field.setText(_field.text() + "er");
        EXPECT_FALSE(isUpToDate());
        _device.dispatchEvent(farewell);
        EXPECT_TRUE(isUpToDate());
    }
}

TEST_F(ProcessFile, ClosingMovesItUpToDateToAFreeNameAndLeavingDoesNotBringItBack)
{
    // Occupies the first name that closing would try, 7x, so the folder has to end up as 7xx.
    ASSERT_TRUE(QDir().mkpath(_folder + "x"));
    _field.setText("corrected");
    ASSERT_TRUE(_data.closeCurrentProcess("storage:/processes/7/"));
    // The corrected value replaced an old one and had not been saved by itself, so closing must
    // have written it before or while moving.
    EXPECT_TRUE(readLayer(_folder + "xx/data.xml").hasSameContent(_data.dataLayer()));

    // After closing, neither leaving with a replaced value nor a structural change, which would
    // normally save at once, may create the old folder again.
    _field.setText("new");
    _device.dispatchEvent(Device::EXITING);
    _module.append(XML("late"));
    EXPECT_FALSE(QFile::exists(_folder));
    EXPECT_FALSE(_data.closeCurrentProcess(_folder + '/'));
}

TEST_F(ProcessFile, QuittingSavesTheLastValuesOrSaysOnceThatItCannot)
{
    QList<int> codes;
    _data.addEventListener(ErrorEvent::ERROR, &_device, [&codes](const ErrorEvent& error) { codes << error.code; });
    _field.setText("kept");
    _device.exit();
    // Reads the flag and clears it, so that the next attempt to quit is judged by itself.
    EXPECT_TRUE(std::exchange(_device.exited, false));
    EXPECT_TRUE(isUpToDate());

    _field.setText("lost");
    // Held in an optional so that the disk can be freed and filled again within the test.
    std::optional<test::FullDisk> full(8);
    _device.exit();
    // The first failing attempt is held back and announced with a code. The second goes through
    // without another event, so the user can still get out.
    EXPECT_FALSE(_device.exited);
    EXPECT_EQ(codes, QList{DataController::quitWouldLoseValues});
    _device.exit();
    EXPECT_TRUE(_device.exited);
    EXPECT_EQ(codes.size(), 1);

    // Once a save has worked, the next failure at quitting is news again.
    full.reset();
    _module.append(XML("saved"));
    _field.setText("lost again");
    full.emplace(8);
    _device.restart();
    _device.exit();
    EXPECT_FALSE(_device.exited);
    EXPECT_EQ(codes.size(), 2);
}

// No listener for errors is registered here, so holding the application back would help nobody:
// the first attempt to quit goes through, and the loss shows up in the trace.
TEST(DataController, WithNobodyToTellItQuitsAtOnceAndTracesWhatIsLost)
{
    test::ScriptedDevice device;
    DataController data;
    ASSERT_TRUE(data.setDataSave("storage:/process.xml"));
    const XML module = data.createModuleNode("module");
    // The first text of an empty element saves at once, while the second one replaces a value and
    // is still waiting when the disk is full.
    module.setText("saved");
    module.setText("lost");
    const test::TraceLog traces;
    std::optional<test::FullDisk> full(8);
    device.exit();
    device.dispatchEvent(Device::EXITING);
    full.reset();
    EXPECT_TRUE(device.exited);
    EXPECT_TRUE(traces.contains("The values entered since the last save are lost: Cannot write"));
}

TEST_F(ProcessFile, AnnouncesEachRunOfFailuresOnce)
{
    test::EventLog errors(_data, ErrorEvent::ERROR);
    for (int run = 0; run < 2; ++run) {
        // A directory under the file's name makes each save fail until it is removed. The first
        // round can remove a file because setting the save path has already written one.
        ASSERT_TRUE(QFile::remove(_file) && QDir().mkdir(_file));
        _module.append(XML("lost"));
        _module.append(XML("lost"));
        // Two failing changes in a row make one event. The successful save below ends the run, so
        // the second round announces its failure anew.
        EXPECT_EQ(errors.take().size(), 1);

        ASSERT_TRUE(QDir().rmdir(_file));
        _module.append(XML("saved"));
        EXPECT_TRUE(isUpToDate());
    }
}

TEST_F(ProcessFile, SaveFileWritesTextOrBytesAndReportsFailure)
{
    // The length is given because the data starts with a zero byte, at which a plain C string
    // would end.
    const QByteArray bytes("\0\xFF\r\n", 4);
    ASSERT_TRUE(_data.saveFile(_file, bytes));
    EXPECT_EQ(*files::read(_file), bytes);
    ASSERT_TRUE(_data.saveFile(_file, QString("ä")));
    EXPECT_EQ(*files::read(_file), "\xC3\xA4");

    // A path that climbs out of the storage is refused, and so is a save path below something that
    // is a file and not a folder.
    EXPECT_FALSE(_data.saveFile("storage:/../outside", bytes));
    EXPECT_FALSE(_data.setDataSave(_file + "/below"));
}

TEST(DataController, HoldsOneNodeForEachModule)
{
    DataController data;
    const test::TraceLog traces;
    const XML node = data.appendModuleNode(XML("module"));
    const XML twin("module");
    // Asking for a name that is already held gives back the existing node instead of a second one.
    EXPECT_EQ(data.createModuleNode("module"), node);
    // The caller gets its own twin back, but the controller goes on holding the first node: the
    // deletion below returns that one, and a second deletion finds nothing.
    EXPECT_EQ(data.appendModuleNode(twin), twin);
    EXPECT_TRUE(traces.contains("ERROR: Module-Data already exsists!"));

    EXPECT_EQ(data.deleteModuleNode("module"), node);
    // The removed node is marked with a DELETE child, which whoever still has a handle to it can
    // see.
    EXPECT_TRUE(node.child("DELETE"));
    EXPECT_FALSE(data.deleteModuleNode("module"));
    EXPECT_TRUE(traces.contains("ERROR: Module-Data not found!"));
}

TEST(DataController, AKilledProcessLeavesAWholeFileWithEveryFinishedChange)
{
    constexpr int kills = 25;
    constexpr int longestLifeMicroseconds = 20'000;
    for (int kill = 0; kill < kills; ++kill) {
        const QString file = storage::path(QString("process%1.xml").arg(kill));
        QProcess saver;
        saver.start(SAVER_PROGRAM, {file});
        // The first dot means that one answer has been saved, so the file must exist from here on.
        ASSERT_TRUE(saver.waitForReadyRead());
        // This pause waits for nothing; it only picks the moment.
        std::this_thread::sleep_for(
            std::chrono::microseconds(QRandomGenerator::global()->bounded(longestLifeMicroseconds)));
        saver.kill();
        ASSERT_TRUE(saver.waitForFinished());
        // The saver ends by itself just when something fails, with a normal exit. A crash exit
        // shows that it was really killed in the middle of its work.
        ASSERT_EQ(saver.exitStatus(), QProcess::CrashExit);

        // The saver prints one dot after each finished append, so the dots count the changes that
        // must be in the file.
        const int finished = static_cast<int>(saver.readAll().size());
        const XML layer = readLayer(file);
        ASSERT_TRUE(layer);
        // The kill may fall between a save and its dot. After 40 dots the file therefore holds 40
        // or 41 answers, and a file cut off halfway would have failed to parse above.
        EXPECT_THAT(layer.child("answers").childCount(), testing::AnyOf(finished, finished + 1));
    }
}

} // namespace
} // namespace ry
