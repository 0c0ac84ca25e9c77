// A day's work with the inspection example, from the first start to the report. `scripts/run` plays it where there is
// no display, and keeps the screenshots and the process file.

#include "program/driver/Example.h"
#include "program/driver/ExampleServer.h"
#include "ryCommonLibrary/dataStructures/DImage.h"
#include "ryComponents/ryDrawingTool/DrawData.h"
#include "startup/ResourceSite.h"
#include "support/Testing.h"

namespace ry::test {
namespace {

using Path = Program::Path;

const QString processFile = "localProcesses/inspection/process.xml";
// Names on the way down to the picture on the screen. The same path serves for clicking the photo
// and for looking at its pixels.
const Path photo{"photos", "RyDCImage", "image"};

/// What the inspector leaves behind in a field.
struct Entry {
    // The first two steps are also the field's path on the screen, as findEveryValueAgain() uses
    // them: "vehicle.make.shortname" is looked for under vehicle, make.
    QString node; ///< Module, field and further steps to the value in the process file.
    QString stored; ///< The value, or how it begins when this ends in "…".
    QString shown; ///< One of the field's texts, in German.
};

// The table is used twice: for the process file, on the server and on the disk, and for the screen
// after the restart. The inspector's name has characters that XML must escape, and the remarks
// have a line break. The entries are grouped by module, so that the search on the screen goes to a
// module once.
const Entry entries[]{
    {"vehicle.plate", "HH-HL 119", "HH-HL 119"},
    {"vehicle.vin", "XRV137K7T40221896", "XRV137K7T40221896"},
    {"vehicle.make.shortname", "ombrelo", "Ombrelo"},
    {"vehicle.model.shortname", "piano", "Piano"},
    {"vehicle.firstRegistration", "2016-06-10T…", "06.2016"},
    {"vehicle.mileage", "84250", "84250"},
    {"vehicle.inspector", "Kim <O'Neil> & Co", "Kim <O'Neil> & Co"},
    {"vehicle.inspectedOn", "2025-10-14T16:45:00…", "14.10.2025 16:45"},
    {"condition.roadworthy", "true", "[yesButton]"},
    {"condition.lights", "false", "[noButton]"},
    {"condition.warningLight", "true", "[yesButton]"},
    {"condition.whichWarning", "Oil", "Oil"},
    {"condition.fuel", "LEVEL_HALF", "Halb"},
    {"condition.tyreType.shortname", "TYRES_WINTER", "Winter"},
    {"condition.treadFront", "5.5", "5.5"},
    {"condition.spareKey", "true", "[itemButton]"},
    {"condition.remarks", "Smells of smoke.\nThe seats are clean.", "Smells of smoke.\nThe seats are clean."},
    {"damage.vehicleComponentShortname", "DOOR_LEFT", "Tür links"},
    {"damage.damageTypeShortname", "DENT", "Delle"},
    {"damage.damageCount", "2", "2"},
};

// "vehicle.make.shortname" goes from the root to its child vehicle, from there to make and then to
// shortname.
XML nodeAt(XML node, const QString& path)
{
    for (const QString& name : path.split(u'.'))
        node = node.child(name);
    return node;
}

// The assertion on the parsing ends this function and not the test that calls it.
void expectEveryValueIn(const QByteArray& file)
{
    const Result<XML> process = XML::parse(file);
    ASSERT_TRUE(process);
    for (const Entry& entry : entries) {
        QString value = nodeAt(*process, entry.node).text();
        // For "2016-06-10T…", 12 characters long, the value is cut to its first 11 and gets the
        // "…" back. Both sides can then be compared as a whole, and a failure shows what was
        // really there.
        if (entry.stored.endsWith(u'…'))
            value = value.left(entry.stored.size() - 1) + u'…';
        EXPECT_EQ(value, entry.stored) << qPrintable(entry.node);
    }
}

XML photoIn(const QByteArray& file)
{
    const Result<XML> process = XML::parse(file);
    // A file that cannot be parsed gives an empty node and not a failure, because photoFile() is
    // also asked again and again while the program is still writing.
    return process ? nodeAt(*process, "damage.images.image") : XML();
}

/// The location of one of the photo's copies, as the process file has it now.
QString photoFile(const char* copy)
{
    return photoIn(stored(processFile)).child(copy).text();
}

void expectTheDrawingIn(const QByteArray& file)
{
    QStringList shapes;
    // The kind and the text of a shape make one word group, such as "measure 18 cm". For a shape
    // without text the trimming removes the blank, which leaves "circle".
    for (const auto& form : DrawData::parse(DImage(photoIn(file)).drawData()).forms)
        shapes << (form.type + u' ' + form.text).trimmed();
    EXPECT_THAT(shapes, testing::UnorderedElementsAre("circle", "arrow", "measure 18 cm"));
}

/// Whether the picture has the red of the first pen, which the photo itself has nowhere.
bool isAnnotated(const QImage& picture)
{
    int red = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            // The comparison counts as 0 or 1. Near red is enough, because scaling and compression
            // shift the colours a little.
            red += qRed(pixel) > 220 && qGreen(pixel) < 40 && qBlue(pixel) < 40;
        }
    }
    // The bound grows with the picture: at a width of 1024 it takes more than 1024 red pixels, so
    // a few stray ones do not pass for a drawing.
    return red > picture.width();
}

// The chapters build on one another, and their order in the test matters: each leaves the program
// where the next one begins. For example, beRefusedAnIncompleteReport() returns to the vehicle
// screen, on which pickTheVehicle() clicks without going there. The server is declared before the
// program and so outlives it.
class Inspection : public testing::Test {
protected:
    // What the hands do

    void goTo(const QString& screen)
    {
        app->click({"menu_" + screen});
        // Waits until the screen stands in the main container, so that the next step can use its
        // fields.
        app->waitFor({"mainContainer", screen});
    }

    void tapKeys(const QString& dialog, const QString& keys)
    {
        for (const QChar key : keys)
            app->click(key == u'.' ? Path{dialog, "buttonDecimal"} : Path{dialog, "RyButton", key});
    }

    void enterNumber(const Path& field, const QString& number)
    {
        app->click(field + Path{"itemInput"});
        app->scrollTo({"RyPopUpNumpad", "buttonClose"});
        // Selects the number that the field already has, so that the first key replaces it.
        // Otherwise the year 2025 would be added to the one that the calendar opens with.
        app->press("ctrl+a");
        tapKeys("RyPopUpNumpad", number);
        app->click({"RyPopUpNumpad", "buttonClose"});
    }

    void choose(const Path& choice, const QString& option)
    {
        app->click(choice + Path{"textInput"});
        // A list has only the rows that are in view.
        const Path list = choice + Path{"dropDown"};
        // Looks and turns the wheel by turns until the option's row exists. The wheel goes one way
        // only.
        app->waitUntil("find the option " + option, [&] {
            if (app->shows(list + Path{option}))
                return true;
            app->turnWheel(list, 2);
            return false;
        });
        app->click(list + Path{option});
    }

    void takeScreenshot(const QString& name)
    {
        // The number goes up before it is used and is padded to two digits, so the first picture
        // is "01-domain" and the files sort in the order of the day.
        app->saveScreenshot(QStringLiteral("%1-%2").arg(++_screenshots, 2, 10, QChar(u'0')).arg(name));
    }

    // The chapters

    void connectToTheServer()
    {
        // Starts the program, with the folder that addAPhotoFromTheDisk() later fills.
        app.emplace(_pictures.path());
        enterText(*app, {"RyPopUpAutorisation", "url"}, server.domain());
        takeScreenshot("domain");
        app->click({"RyPopUpAutorisation", "buttonClose"});
        waitForModules(*app);
        app->waitFor({"infoBarContainer", "Online"});
    }

    void beRefusedAnIncompleteReport()
    {
        goTo("damage");
        // Nothing has been entered yet, so the message has to name missing fields of this module
        // and the other modules as a whole.
        app->click({"damage", "send"});
        app->waitFor({"RyPopUpError"});
        const QString message = app->texts({"RyPopUpError", "message"}).join(u'\n');
        for (const char* missing :
             {"Photo of the damage", "Part", "Kind of damage", "Vehicle complete", "Condition complete"})
            EXPECT_TRUE(message.contains(QString("– ") + missing)) << message.toStdString();
        takeScreenshot("incomplete");
        app->click({"RyPopUpError", "buttonCancel"});
        // The refusal must come before anything is sent.
        EXPECT_FALSE(server.report(1).exists());
        goTo("vehicle");
    }

    void pickTheVehicle()
    {
        app->click({"vehicle", "search"});
        app->waitFor({"RyPopUpDataList", "B-AA 104"});
        takeScreenshot("vehicle-search");
        // The plate that is wanted stands on the second page of the list.
        app->click({"RyPopUpDataList", "buttonNext"});
        app->click({"RyPopUpDataList", "HH-HL 119"});

        // The make's models and the vehicle's history come from the server too.
        app->waitFor({"model", "Nuvo"});
        choose({"model"}, "Piano");
        app->waitFor({"history", "1 / 2"});
        app->click({"history", "buttonNext"});
        app->waitFor({"history", "6171"});
    }

    void noteMileageAndAppointment()
    {
        enterNumber({"mileage"}, "84250");
        enterText(*app, {"inspector"}, "Kim <O'Neil> & Co");

        // The parts entered here make up 14.10.2025 16:45, the moment that the table expects in
        // the file and on the screen.
        app->click({"inspectedOn", "itemInput"});
        enterNumber({"inputYear"}, "2025");
        choose({"comboMonth"}, "October");
        enterNumber({"inputDay"}, "14");
        choose({"comboHour"}, "16");
        choose({"comboMinute"}, "45");
        takeScreenshot("calendar");
        app->click({"RyPopUpCalendar", "buttonClose"});
        takeScreenshot("vehicle");
    }

    void recordTheCondition()
    {
        goTo("condition");
        app->click({"roadworthy", "yesButton"});
        app->click({"lights", "noButton"});
        // The question which warning it is appears only after a yes to the warning light, so it
        // must be absent before the next click.
        EXPECT_FALSE(app->shows({"whichWarning"}));
        app->click({"warningLight", "yesButton"});
        app->click({"whichWarning", "itemInput"});
        tapKeys("RyPopUpKeyboard", "Oil");
        takeScreenshot("keyboard");
        app->click({"RyPopUpKeyboard", "buttonClose"});

        choose({"fuel"}, "Half");
        choose({"tyreType"}, "Winter");
        enterNumber({"treadFront"}, "5.5");
        app->click({"spareKey", "itemButton"});
        // The line break is typed as a carriage return, and the table expects it stored as a line
        // feed.
        enterText(*app, {"remarks"}, "Smells of smoke.\rThe seats are clean.");
        takeScreenshot("condition");
    }

    void describeTheDamage()
    {
        goTo("damage");
        // The list offers PART_DOOR_LEFT while the file gets DOOR_LEFT; likewise TYPE_DENT becomes
        // DENT.
        choose({"vehicleComponentShortname"}, "PART_DOOR_LEFT");
        choose({"damageTypeShortname"}, "TYPE_DENT");
        enterNumber({"damageCount"}, "2");
    }

    void addAPhotoFromTheDisk()
    {
        ASSERT_TRUE(files::replace(_pictures.filePath("IMG_0001.JPG"), stored("catalogue/door.jpg")));
        app->click({"photos", "buttonNew"});
        // Only a machine with a camera asks for the source.
        if (const Path fromDisk{"RyPopUpImageSelection", "buttonLocal"}; app->shows(fromDisk))
            app->click(fromDisk);
        app->click({"fileDialogListView", "IMG_0001.JPG"}); // A camera's name, in capitals.
        takeScreenshot("file-dialog");
        app->click({"Open"});
        // The photo is on the screen before its copy is stored, so the process file is asked until
        // it has a location.
        app->waitUntil("have the photo stored", [] { return !photoFile("localURL").isEmpty(); });
        // The counterpart of the wait in annotateThePhoto(): only if the plain photo has no red
        // does red later prove the drawing.
        EXPECT_FALSE(isAnnotated(app->picture(photo)));
    }

    void annotateThePhoto()
    {
        app->click(photo);
        app->scrollTo({"drawArea"});
        app->click({"RyPopUpImage", "buttonCircle"});
        // The points are fractions of the drawing area, so the shapes land on the same part of the
        // photo whatever its size on the screen.
        app->drag({"drawArea"}, {0.49, 0.61}, {0.64, 0.61});
        app->click({"RyPopUpImage", "buttonArrow"});
        app->drag({"drawArea"}, {0.9, 0.3}, {0.66, 0.52});
        app->click({"RyPopUpImage", "buttonMeasure"});
        app->drag({"drawArea"}, {0.34, 0.9}, {0.64, 0.9});
        // Goes to the measuring line just drawn, and makes it the "measure 18 cm" that
        // expectTheDrawingIn() looks for.
        enterNumber({"measureTextInput"}, "18");
        takeScreenshot("annotation");
        app->click({"RyPopUpImage", "buttonClose"});
        // The picture in the list is made anew after the dialog has closed, so the red appears
        // with a delay.
        app->waitUntil("see the annotated photo", [this] { return isAnnotated(app->picture(photo)); });
        takeScreenshot("damage");
    }

    void switchLanguageAndSkin()
    {
        app->click({"switchLanguage"});
        app->waitFor({"menu_vehicle", "Fahrzeug"});
        // The switch has to change something: were the skin already this one, the wait below would
        // pass without it.
        EXPECT_FALSE(wearsHarbour());
        app->click({"switchSkin"});
        app->waitUntil("see the other skin", [this] { return wearsHarbour(); });
        takeScreenshot("german-harbour");
    }

    void restartWithoutTheServer()
    {
        // The server goes first, so that the new start finds none. The program is then closed as a
        // user would close it, and what the next one shows is what this one had stored.
        server.stop();
        ASSERT_TRUE(app->closeWindow());
        app.emplace();
        // The user's choice speaks from the first screen on.
        agreeToStartOffline(*app, "de_DE");
        waitForModules(*app);
        app->waitFor({"infoBarContainer", "OFFLINE"});
        app->waitFor({"menu_vehicle", "Fahrzeug"});
        app->waitUntil("get the chosen skin back", [this] { return wearsHarbour(); });
    }

    void findEveryValueAgain()
    {
        for (const Entry& entry : entries) {
            // Two steps are enough to find the field: "condition.tyreType.shortname" becomes
            // condition, tyreType.
            const Path field = entry.node.split(u'.').first(2);
            // The last entries belong to the damage screen, so the search ends there.
            // findTheDrawingAgain() and the sending rely on that, as they click without going to a
            // screen.
            if (!app->shows({field.first()}))
                goTo(field.first());
            app->waitUntil("find " + entry.node + " again", [&] { return app->texts(field).contains(entry.shown); });
        }
    }

    void findTheDrawingAgain()
    {
        app->waitUntil("see the annotated photo", [this] { return isAnnotated(app->picture(photo)); });
        takeScreenshot("offline");
        app->click(photo);
        // The measuring line is still a shape, which can be selected and tells its length.
        app->drag({"drawArea"}, {0.4, 0.9}, {0.4, 0.9});
        // The line was drawn from 0.34 to 0.64 at the height 0.9, so a press at 0.4 and 0.9 meets
        // it. The field shows 18 only if the line was read back as a shape and not as pixels.
        app->waitFor({"measureTextInput", "18"});
        takeScreenshot("drawing-offline");
        app->click({"RyPopUpImage", "buttonCancel"});
    }

    void sendTheReportOnceTheServerIsBack()
    {
        // The first attempt is made without a server: it must end in a message, and the report
        // must stay ready to be sent.
        app->click({"damage", "send"});
        app->waitFor({"RyPopUpError"});
        takeScreenshot("not-sent");
        app->click({"RyPopUpError", "buttonCancel"});

        server.start();
        // The program has to notice the server by itself before the second attempt.
        app->waitFor({"infoBarContainer", "ONLINE"});
        app->click({"damage", "send"});
        app->waitFor({"RyPopUpOK", "SENT_LABEL"});
        takeScreenshot("sent");
        app->click({"RyPopUpOK", "buttonClose"});
        app->waitFor({"receipt", "1"});
    }

    void checkWhatTheServerReceived() const
    {
        const QDir report = server.report(1);
        const auto received = [&report](const QString& name) { return *files::read(report.filePath(name)); };
        // The names come from the program's own process file: the untouched copy and the annotated
        // one are separate files, and both must arrive under their names.
        const QString original = QFileInfo(photoFile("localURL")).fileName();
        const QString annotated = QFileInfo(photoFile("editedURL")).fileName();
        ASSERT_THAT(report.entryList(QDir::Files), testing::UnorderedElementsAre("process.xml", original, annotated));
        // The attempt that failed must not have turned into a second report.
        EXPECT_FALSE(server.report(2).exists());

        expectEveryValueIn(received("process.xml"));
        expectTheDrawingIn(received("process.xml"));
        // The original keeps its full size and has no drawing in it; the drawing is in the other
        // copy alone.
        EXPECT_EQ(QImage::fromData(received(original)).size(), QSize(1024, 768));
        EXPECT_FALSE(isAnnotated(QImage::fromData(received(original))));
        EXPECT_TRUE(isAnnotated(QImage::fromData(received(annotated))));
    }

    void quit()
    {
        EXPECT_TRUE(app->terminate());
        // Looks at the file once more after the program has ended, because sending and quitting
        // must not lose what was entered.
        expectEveryValueIn(stored(processFile));
        expectTheDrawingIn(stored(processFile));
        // The folder is given when the results are to be kept. Without it the process file goes
        // unsaved and the test is none the worse.
        if (const QString folder = qEnvironmentVariable("QELVO_SCREENSHOTS"); !folder.isEmpty()) {
            EXPECT_TRUE(files::replace(folder + "/process.xml", stored(processFile)));
        }
    }

    ExampleServer server;
    std::optional<Program> app;

private:
    bool wearsHarbour()
    {
        constexpr QRgb harbourPanel = 0xff17405c;
        // One pixel near the corner of the menu bar tells the skins apart. The colour is written
        // with full opacity in front, as QRgb has it.
        return app->picture({"menuBarContainer"}).pixel(1, 1) == harbourPanel;
    }

    QTemporaryDir _pictures;
    int _screenshots = 0;
};

TEST_F(Inspection, goesFromTheFirstStartThroughAnOfflineRestartToTheReport)
{
    connectToTheServer();
    beRefusedAnIncompleteReport();
    pickTheVehicle();
    noteMileageAndAppointment();
    recordTheCondition();
    describeTheDamage();
    addAPhotoFromTheDisk();
    annotateThePhoto();
    switchLanguageAndSkin();

    restartWithoutTheServer();
    findEveryValueAgain();
    findTheDrawingAgain();

    sendTheReportOnceTheServerIsBack();
    checkWhatTheServerReceived();
    quit();
}

TEST_F(Inspection, namesAFailedPhotoAtEachStartAndInTheListOfWhatHoldsTheReportUp)
{
    connectToTheServer();
    goTo("damage");
    // Gives one location for each image in the process file, in the file's order, and an empty one
    // where the copy is not stored yet.
    const auto localCopies = [] {
        QStringList copies;
        for (const XML& image : nodeAt(*XML::parse(stored(processFile)), "damage.images").children("image"))
            copies << DImage(image).localURL();
        return copies;
    };
    // The second photo is added after the first one's copy is stored. An image without its copy
    // leaves an empty entry, which keeps the wait going even if the count is right.
    for (const qsizetype count : {1, 2}) {
        app->click({"addSample"});
        app->waitUntil("have the photo stored",
                       [&] { return !localCopies().contains(QString()) && localCopies().size() == count; });
    }
    // The program must have ended before files are taken away, so that the next start is the one
    // that finds them missing.
    ASSERT_TRUE(app->terminate());

    // The second photo's copy has gone, and the picture that it was made from.
    for (const QString& url : {localCopies().at(1), QStringLiteral("storage:/catalogue/door.jpg")})
        ASSERT_TRUE(QFile::remove(*storage::resolve(url)));
    app.emplace();
    app->waitFor({"RyPopUpError"});
    // The whole text is compared, so a word about the first photo would fail the test as well.
    EXPECT_EQ(app->texts({"RyPopUpError", "message"}),
              QStringList{"Photo of the damage 2:\nThe picture's file no longer exists."});
    takeScreenshot("photo-failed-at-start");
    app->click({"RyPopUpError", "buttonCancel"});

    goTo("damage");
    app->click({"damage", "send"});
    app->waitFor({"RyPopUpError"});
    const QString message = app->texts({"RyPopUpError", "message"}).join(u'\n');
    EXPECT_TRUE(message.contains("– Photo of the damage 2: failed. Delete it, or pick another one."))
        << qPrintable(message);
    // The failed photo takes its place among the missing fields and does not push them out of the
    // list.
    EXPECT_TRUE(message.contains("– Part")) << qPrintable(message);
    takeScreenshot("photo-failed-at-sending");
}

} // namespace
} // namespace ry::test
