/*
 * Loads modules from packages in storage, or from classes registered in the process as on iOS, and
 * checks what each leaves in the data layer, on the stage and among the errors. A module that is
 * added first gets a plain placeholder view; its package is read, its own view is built over some
 * frames, and that view then replaces the placeholder. The fixture's `start` stops as the build
 * begins and `startAndBuild` goes on to its end, so that tests can remove a module at a chosen
 * stage. Further tests cover packages that cannot be loaded and a real run of the program.
 */
#include "host/form/FormModule.h"
#include "ryCommonLibrary/events/DamagedFileEvent.h"
#include "ryComponents/indicators/RyLoadingIndicator.h"
#include "ryPlatform/Settings.h"
#include "ryPlatform/files/Files.h"
#include "ryPlatform/files/Storage.h"
#include "ryPlatform/translation/TranslationManager.h"
#include "ryPopUps/RyPopUpKeyboard.h"
#include "support/ScriptedDevice.h"
#include "support/Shell.h"

#include <QProcess>

using namespace ry;
using namespace ry::test;
using testing::UnorderedElementsAre;

namespace {

// Copies a built package into storage under a name that need not match it, which lets a test offer
// the Form code as another module's file. A failed assertion in here leaves this helper but not
// the calling test.
void install(const QString& package, const QString& name)
{
    const Result<QByteArray> bytes = files::read(QStringLiteral(QELVO_PACKAGES "/%1.qpkg").arg(package));
    ASSERT_TRUE(bytes);
    ASSERT_TRUE(files::replace(storage::path(name), *bytes));
}

/// The field `trailer` shows while `kind` is "truck".
XML vehicleModule(const QString& moduleID, const QString& name = "vehicle")
{
    // The path starts with the module's own name, as in `$vehicle.kind$`, so a module with another
    // name watches its own node. The anchors demand the whole word: "truc" hides the trailer
    // again.
    const XML rule("visibleExp", {XML("dynExp", '$' + name + ".kind$"), XML("regExp", "^truck$")});
    const XML fields("fields", {XML("kind", {XML("label", "Kind")}).with("editable", "true"),
                                XML("trailer", {XML("label", "Trailer"), rule})});
    return XML(name, {fields}).with("moduleID", moduleID);
}

const RyButton* keyWithLabel(const RyPopUpKeyboard& keyboard, const QString& label)
{
    // Searches the descendants at any depth, since the keys need not be direct children of the
    // keyboard. The first match wins, and without one the result is null.
    for (const QObject* child : keyboard.findChildren<QObject*>()) {
        if (const auto* key = dynamic_cast<const RyButton*>(child); key && key->label() == label)
            return key;
    }
    return nullptr;
}

/// Runs with the module in a signed package, and on iOS with the module in the application.
class LoadedModule : public testing::TestWithParam<const char*> {
protected:
    // The members are complete before this body runs, so `device` and `moduleID` can be used here,
    // and the classes or the package are in place before a test adds the module.
    LoadedModule()
    {
        if (device.isIOS())
            RyModule::registerClasses<form::FormView, form::FormController>(ClassRegistry::instance(), moduleID);
        else
            install("Form", "modules/Qelvo_Module_Form.qpkg");
    }

    /// Adds the module as the start-up does, and waits until its build has begun or it is gone.
    void start(const XML& structure)
    {
        shell.structure.addModule(structure);
        shell.ui.showView("vehicle", 0);
        // The container holds one element of its own and the placeholder, hence 2. The count
        // becomes 3 when the new view joins them for its build, and 1 when the module has removed
        // itself. Waiting for the placeholder's end alone would hang in the second case.
        ASSERT_TRUE(waitUntil([&] { return shell.stage.mainContainer->numElements() != 2 || !isPlaceholder(); }));
    }

    void startAndBuild(const XML& structure)
    {
        // Three frames are enough for the vehicle module to finish its build and replace the
        // placeholder.
        start(structure);
        shell.advanceFrames(3);
    }

    bool isPlaceholder() const
    {
        const RyModuleView* view = shell.structure.getModuleView("vehicle");
        // Compares the exact type, because a module's own view derives from `RyModuleView` and a
        // cast would accept it too. Without a view the answer is false, so a removed module does
        // not count as a placeholder.
        return view && typeid(*view) == typeid(RyModuleView);
    }

    // Null when no element has this id or when it is not an input field.
    RyDCInput* field(const QString& id) const { return dynamic_cast<RyDCInput*>(shell.stage.findElement(id)); }
    XML node() const { return shell.data.dataLayer().child("vehicle"); }
    bool isBlurred() const { return shell.stage.mainContainer->filter() != Filter(); }

    void expectNothingLeft()
    {
        // The frames give a build or a removal that is still pending the chance to show itself
        // before anything is checked.
        shell.advanceFrames(5);
        EXPECT_FALSE(shell.structure.getModuleByName("vehicle"));
        EXPECT_FALSE(node());
        EXPECT_EQ(shell.stage.mainContainer->numElements(), 1);
        // Counts the owned objects as well as the displayed elements, so a view that was taken off
        // the display but is still owned by the container is noticed.
        EXPECT_EQ(shell.stage.mainContainer->findChildren<QObject*>(Qt::FindDirectChildrenOnly).size(), 1);
        EXPECT_NE(shell.ui.currentViewXML().child("container0").text(), "vehicle");
        EXPECT_FALSE(shell.ui.activePopUps());
        EXPECT_FALSE(isBlurred());
    }

    // The order of these members matters: `moduleID` asks `device`, and the shell must start up on
    // the scripted platform.
    ScriptedDevice device{GetParam()};
    // The iOS run uses an identifier of its own, for which no package is installed, so its classes
    // can come only from the registry.
    const QString moduleID = device.isIOS() ? "CarriedForm" : "Form";
    Shell shell;
};

// The suffix of each test's name is the platform, "AND" or "IOS".
INSTANTIATE_TEST_SUITE_P(On, LoadedModule, testing::Values("AND", "IOS"), [](const auto& each) { return each.param; });

} // namespace

TEST_P(LoadedModule, AnEditReachesTheDataLayerAndShowsAnotherField)
{
    start(vehicleModule(moduleID));
    ASSERT_TRUE(isPlaceholder());
    EXPECT_TRUE(shell.structure.getModuleView("vehicle")->loadingIndicator()->isOnScreen());
    // The module is present but must not count as valid before its build has ended.
    EXPECT_EQ(node().child("moduleFlags").child("valid").text(), "false");

    shell.advanceFrames(3);
    ASSERT_FALSE(isPlaceholder());
    EXPECT_TRUE(node().child("moduleFlags").child("valid").isTrue());
    EXPECT_TRUE(node().child("moduleFlags").child("visible").isTrue());
    ASSERT_TRUE(field("kind")->isOnScreen());
    EXPECT_FALSE(field("trailer")->isOnScreen());

    shell.tap(field("kind")->itemInput);
    auto* keyboard = shell.front<RyPopUpKeyboard>();
    ASSERT_TRUE(keyboard);
    EXPECT_TRUE(isBlurred());
    // One letter comes from a key on the screen and the rest from typing, so both ways must feed
    // the same text.
    shell.tap(keyWithLabel(*keyboard, "t"));
    shell.type("ruck");
    shell.saveScreenshot("module-keyboard");
    // The dialog keeps the text to itself; the node receives it when the dialog closes.
    EXPECT_EQ(node().child("kind").text(), "");
    shell.tap(keyboard->buttonClose);

    EXPECT_FALSE(shell.front());
    EXPECT_FALSE(isBlurred());
    EXPECT_EQ(node().child("kind").text(), "truck");
    EXPECT_TRUE(field("trailer")->isOnScreen());

    shell.tap(field("kind")->itemInput);
    // Whatever Backspace leaves of the text, it no longer matches `^truck$`, so the trailer must
    // go.
    shell.key(Qt::Key_Backspace);
    shell.key(Qt::Key_Return);
    EXPECT_NE(node().child("kind").text(), "truck");
    EXPECT_FALSE(field("trailer")->isOnScreen());
}

TEST_P(LoadedModule, TwoModulesShareAPackageAndAHiddenOneIsSwappedUnseenAndValid)
{
    startAndBuild(vehicleModule(moduleID));
    shell.structure.addModule(XML("empty").with("moduleID", moduleID).with("label", "Nothing"));
    EXPECT_FALSE(shell.structure.getModuleView("empty")->loading()) << "A loaded package needs no reading.";

    EXPECT_TRUE(field("kind")->isOnScreen());
    EXPECT_FALSE(shell.structure.getModuleView("empty")->visible());
    EXPECT_EQ(shell.structure.getMoudleLabel("empty"), "Nothing");
    EXPECT_TRUE(shell.data.dataLayer().child("empty").child("moduleFlags").child("valid").isTrue());
    // The container's own element and the two module views, with no placeholder left over.
    EXPECT_EQ(shell.stage.mainContainer->numElements(), 3);
}

TEST_P(LoadedModule, TwoModulesLoadOnePackageSideBySide)
{
    // Both are added before either is waited for, so the second load begins while the first is
    // under way.
    for (const char* name : {"front", "rear"})
        shell.structure.addModule(XML(name).with("moduleID", moduleID));
    for (const char* name : {"front", "rear"}) {
        ASSERT_TRUE(waitUntil([&] { return !shell.structure.getModuleView(name)->loading(); }));
        EXPECT_TRUE(shell.data.dataLayer().child(name).child("moduleFlags").child("valid").isTrue());
    }
    EXPECT_EQ(shell.errors(), QStringList());
}

TEST_P(LoadedModule, CanBeRemovedBeforeItsPackageHasLoaded)
{
    shell.structure.addModule(vehicleModule(moduleID));
    // Removed before the test has waited at all, so the load has had no chance to report back.
    shell.structure.removeModule("vehicle");

    // A later load of the same file ends after the abandoned one would have.
    shell.structure.addModule(XML("later").with("moduleID", moduleID));
    ASSERT_TRUE(waitUntil([&] { return !shell.structure.getModuleView("later")->loading(); }));
    shell.structure.removeModule("later");
    expectNothingLeft();
}

TEST_P(LoadedModule, CanBeRemovedWhileItBuilds)
{
    start(vehicleModule(moduleID));
    // One frame makes the first field but does not complete the build. The two assertions below
    // make sure that the removal really falls between these points.
    shell.advanceFrames(1);
    ASSERT_TRUE(field("kind"));
    ASSERT_TRUE(isPlaceholder());
    shell.structure.removeModule("vehicle");
    expectNothingLeft();
}

TEST_P(LoadedModule, CanBeRemovedWhileItsDialogIsOpen)
{
    startAndBuild(vehicleModule(moduleID));
    shell.tap(field("kind")->itemInput);
    shell.type("van");
    ASSERT_TRUE(shell.front<RyPopUpKeyboard>());
    shell.structure.removeModule("vehicle");
    expectNothingLeft();
    // The dialog held "van" when its module went. A late Return must not write that text and so
    // bring the node back.
    shell.key(Qt::Key_Return);
    expectNothingLeft();
}

TEST_P(LoadedModule, CanRemoveItselfFromItsOwnHooksAndListeners)
{
    // The structure's `removeOn` tells the module at which moment to remove itself. The first four
    // moments pass within `startAndBuild`, while "change" and "hide" have to be provoked below.
    for (const QString moment : {"build", "element", "complete", "show", "change", "hide"}) {
        SCOPED_TRACE(moment.toStdString());
        startAndBuild(vehicleModule(moduleID).with("removeOn", moment));
        if (moment == u"change") {
            shell.tap(field("kind")->itemInput);
            shell.type("truck");
            shell.key(Qt::Key_Return);
        } else if (moment == u"hide") {
            // Showing another view in the same region hides the vehicle.
            shell.ui.showView("resources");
        }
        expectNothingLeft();
    }
}

TEST(ModuleLoader, NamesEachModuleThatCannotBeLoadedWithItsRemedyAndLoadsTheOthers)
{
    // Set up before the shell, so that it hears the traces from the start.
    const TraceLog traces;
    Shell shell;
    install("Form", "modules/Qelvo_Module_Form.qpkg");
    // This package loads well but registers the classes of Form, so the report can list what it
    // found beside what it looked for.
    install("Form", "modules/Qelvo_Module_Classless.qpkg");
    for (const char* id : {"Foreign", "Entryless", "Headerless", "Undefined", "Stale", "Unmarked"})
        install(id, QStringLiteral("modules/Qelvo_Module_%1.qpkg").arg(id));
    ASSERT_TRUE(files::replace(storage::path("modules/Qelvo_Module_Corrupt.qpkg"), "PK and no more"));
    QStringList damaged;
    QStringList refused;
    // The same event reports both kinds of bad file, and its `refused` flag tells them apart.
    shell.ui.addEventListener(DamagedFileEvent::DAMAGED, &shell.ui, [&](const DamagedFileEvent& event) {
        (event.refused ? refused : damaged) << event.name;
    });

    // "Missing" is the one identifier here for which nothing was put into storage.
    const QStringList broken{"Missing",    "Corrupt",   "Foreign", "Classless", "Entryless",
                             "Headerless", "Undefined", "Stale",   "Unmarked"};
    for (const QString& id : broken)
        shell.structure.addModule(XML(id.toLower()).with("moduleID", id));
    shell.structure.addModule(XML("good").with("moduleID", "Form"));
    // The name is taken by the line above, so this one is reported as a duplicate and the good
    // module stays.
    shell.structure.addModule(XML("good").with("moduleID", "Missing"));
    // Eight of the nine broken modules give a line and a remedy, which makes 16; the corrupt one
    // gives a line alone, and the duplicate name gives one more: 18.
    ASSERT_TRUE(waitUntil([&] { return shell.errors().size() == 18; }));
    ASSERT_TRUE(waitUntil([&] { return !shell.structure.getModuleView("good")->loading(); }));

    // Each module's line is followed by its remedy.
    QStringList reports;
    // Joins a remedy to the line before it. The check for an empty list keeps `back()` valid
    // should a remedy come first.
    for (const QString& line : shell.errors()) {
        if (line.startsWith("ERROR_LOADING_MODULE") || line.startsWith("ERROR_MODULE_DEFINED") || reports.isEmpty())
            reports << line;
        else
            reports.back() += " / " + line;
    }
    // The loads may end in any order, so the reports are compared without regard to it.
    EXPECT_THAT(
        reports,
        UnorderedElementsAre(
            "ERROR_LOADING_MODULE missing / MODULE_PACKAGE_MISSING Qelvo_Module_Missing.qpkg",
            "ERROR_LOADING_MODULE corrupt", "ERROR_LOADING_MODULE foreign / PACKAGE_NOT_SIGNED_FOR publisher.pem",
            "ERROR_LOADING_MODULE classless / MODULE_WITHOUT_CLASSES ryModules.Classless::ClasslessView "
            "ryModules.Classless::ClasslessController\n"
            "MODULE_REGISTERS ryModules.Form::FormView ryModules.Form::FormController",
            "ERROR_LOADING_MODULE entryless / PACKAGE_ENTRY_POINT_WITHOUT_HEADER ryPlatform/classes/PackageEntry.h",
            "ERROR_LOADING_MODULE headerless / PACKAGE_ENTRY_POINT_WITHOUT_HEADER "
            "ryPlatform/classes/PackageEntry.h",
            "ERROR_LOADING_MODULE undefined / PACKAGE_WITHOUT_ENTRY_POINT ryPlatform/classes/PackageEntry.h",
            "ERROR_LOADING_MODULE stale / PACKAGE_BUILT_FOR_OTHER_LIBRARY " QELVO_VERSION,
            "ERROR_LOADING_MODULE unmarked / PACKAGE_WITHOUT_LIBRARY_IDENTITY " QELVO_VERSION,
            "ERROR_MODULE_DEFINED_TWICE good"));
    // The guide's table has each remedy of a package as the dialog shows it in English.
    const QString guide = QString::fromUtf8(*files::read(QELVO_GUIDE));
    int documented = 0;
    for (const QString& report : reports) {
        // Skips the reports without a remedy and those whose remedy starts with `MODULE_`, which
        // concern the module rather than its package.
        const QStringList lines = report.split(" / ");
        if (lines.size() < 2 || !lines[1].startsWith("PACKAGE_"))
            continue;
        // The key ends at the first space and is the part to translate; the rest, such as "
        // publisher.pem", is appended as it stands.
        const QString key = lines[1].section(u' ', 0, 0);
        const QString shown = TranslationManager::instance().translate(key) + lines[1].mid(key.size());
        EXPECT_TRUE(guide.contains("\n| " + shown + " |")) << shown.toStdString();
        ++documented;
    }
    // Foreign, entryless, headerless, undefined, stale and unmarked. Without this count the loop
    // could skip each report and still pass.
    EXPECT_EQ(documented, 6);
    // The trace says the same at length.
    for (const QString& remedy : {QStringLiteral("prefix=\"Qelvo_Module_\" and fileType=\".qpkg\""),
                                  "for the key in " + settings::publisherKey(),
                                  QStringLiteral("RyModule::registerClasses<ClasslessView, ClasslessController>"),
                                  QStringLiteral("has a C++ name, so it cannot be found: include "
                                                 "ryPlatform/classes/PackageEntry.h in the source that defines it"),
                                  QStringLiteral("defines no qelvoRegisterClasses, which adds its classes: define it"),
                                  QStringLiteral("built against the headers 0.9.0 "),
                                  QStringLiteral("rather than declaring it, and build the package against")})
        EXPECT_TRUE(traces.contains(remedy)) << remedy.toStdString();
    for (const QString& id : broken) {
        const RyModuleView* placeholder = shell.structure.getModuleView(id.toLower());
        EXPECT_FALSE(placeholder->loadingIndicator()->visible());
        // After the dialog, the region says which module it lacks, why, and what the next start does about a stored
        // package.
        const auto* notice = dynamic_cast<const RyLabel*>(placeholder->findElement("loadFailure"));
        ASSERT_TRUE(notice && notice->visible()) << id.toStdString();
        // The added spaces let the corrupt module's report match although nothing follows its
        // name, and keep a name from matching the beginning of a longer one.
        QString report = *std::ranges::find_if(reports, [&](const QString& lines) {
            return (lines + ' ').startsWith("ERROR_LOADING_MODULE " + id.toLower() + ' ');
        });
        report.replace(" / ", "\n");
        // The leading space separates the file from the key in the expected text; it is trimmed
        // off where the path is compared with those from the events.
        const QString file = " modules/Qelvo_Module_" + id + ".qpkg";
        // The missing and the classless module are in neither list, so their notices end with the
        // remedy.
        if (refused.contains(file.trimmed()))
            report += "\nERROR_STORED_PACKAGE_REFUSED" + file;
        else if (damaged.contains(file.trimmed()))
            report += "\nERROR_STORED_FILE_DAMAGED" + file;
        EXPECT_EQ(notice->rootText(), report);
        EXPECT_EQ(shell.data.dataLayer().child(id.toLower()).child("moduleFlags").child("valid").text(), "false");
    }
    // A package that cannot be used runs none of its code, and is downloaded again at the next start.
    EXPECT_THAT(damaged,
                UnorderedElementsAre("modules/Qelvo_Module_Corrupt.qpkg", "modules/Qelvo_Module_Foreign.qpkg"));
    EXPECT_THAT(refused,
                UnorderedElementsAre("modules/Qelvo_Module_Entryless.qpkg", "modules/Qelvo_Module_Headerless.qpkg",
                                     "modules/Qelvo_Module_Undefined.qpkg", "modules/Qelvo_Module_Stale.qpkg",
                                     "modules/Qelvo_Module_Unmarked.qpkg"));
    for (const QString id : {"Foreign", "Stale", "Unmarked"})
        EXPECT_FALSE(ClassRegistry::instance().contains(RyModule::viewClassName(id))) << id.toStdString();
}

TEST(ModuleLoader, NamesTheModuleByItsLabelWhereTheStructureGivesOne)
{
    Shell shell;
    shell.structure.addModule(XML("keys").with("moduleID", "Missing").with("label", "Keys and documents"));
    ASSERT_TRUE(waitUntil([&] { return !shell.errors().isEmpty(); }));
    EXPECT_EQ(shell.errors().first(), "ERROR_LOADING_MODULE Keys and documents");
    const auto* notice =
        dynamic_cast<const RyLabel*>(shell.structure.getModuleView("keys")->findElement("loadFailure"));
    ASSERT_TRUE(notice);
    EXPECT_TRUE(notice->rootText().startsWith("ERROR_LOADING_MODULE Keys and documents\nMODULE_PACKAGE_MISSING "));
}

TEST(ModuleLoader, AnIdentifierCannotLeadOutOfTheModulesFolder)
{
    // The classes are known and the file is a good package, so only the path stands in the way.
    const QString id = "x/../../camera/Form";
    RyModule::registerClasses<form::FormView, form::FormController>(ClassRegistry::instance(), id);
    install("Form", "camera/Form.qpkg");
    // Creates the folder `modules/Qelvo_Module_x`, through which the path climbs back up. Without
    // it the path might fail to resolve, and the test would pass for the wrong reason.
    install("Form", "modules/Qelvo_Module_x/filler");

    Shell shell;
    shell.structure.addModule(XML("sly").with("moduleID", id));
    // Reported by the time `addModule` returns: the test does not wait here.
    EXPECT_EQ(shell.errors(), QStringList{"ERROR_LOADING_MODULE sly"});
}

TEST(Program, StartsAModuleAndSavesItsCorrectionWhenTerminated)
{
    install("Form", "modules/Qelvo_Module_Form.qpkg");
    // The structure that the program reads from storage at its start. It forces the program
    // offline, and `processFile` names the file that the test watches.
    ASSERT_TRUE(files::replace(storage::path("appStructure.xml"), R"(<appStructure>
        <resources>
            <connection><protocol>https://</protocol><domain>127.0.0.1:1</domain><forceOffline/></connection>
            <content/>
        </resources>
        <vehicle moduleID="Form" viewParentIndex="0" processFile="storage:/process.xml"/>
    </appStructure>)"));
    // A file that is missing or does not parse gives an empty text rather than a failure, so this
    // can be polled while the program is still starting or writing.
    const auto savedNote = [] {
        const Result<QByteArray> bytes = files::read(storage::path("process.xml"));
        const Result<XML> layer = XML::parse(bytes ? *bytes : QByteArray());
        return layer ? layer->child("vehicle").child("note").text() : QString();
    };

    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(QELVO_PROGRAM, QStringList());
    // Seeing "draft" in the file proves that the program has built the module and saved once, so
    // there is something to correct at the end.
    ASSERT_TRUE(waitUntil([&] { return savedNote() == u"draft"; }));
    // Asks the program to end, unlike `kill`, so it can still save. The normal exit status below
    // shows that it handled the request instead of being ended by it.
    program.terminate();

    ASSERT_TRUE(program.waitForFinished(60'000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(savedNote(), "corrected");
}
