/*
 * Runs updates of the app's resources from a loopback site into storage and checks which files are
 * there after success, failure, a kill and a recovery. `run` builds a downloader from a cached and
 * an online structure, starts it and commits a complete update. The tests of unfinished updates
 * stop at a stalled last download instead, then destroy the downloader or copy storage as a kill
 * would leave it, and let UpdateJournal::recover settle the matter. In the site's history "?"
 * marks the question where a resource lies and "/" the download itself, so it shows what was
 * fetched and in which order.
 */
#include "ryModules/ResourceManager/ResourceDownloader.h"

#include "ryCore/dataManager/DataController.h"
#include "ryCore/uiManager/LanguageChoice.h"
#include "ryPlatform/events/ProgressEvent.h"
#include "startup/ResourceSite.h"
#include "support/Archives.h"
#include "support/Outcome.h"
#include "support/RecordingUIController.h"
#include "support/ScriptedDevice.h"
#include "support/Testing.h"

#include <QDir>
#include <QDirIterator>

#include <sys/stat.h>

namespace ry::test {
namespace {

// The downloader is gone when `run` returns, so tests judge an update by storage, the site's
// history and the fields below.
class ResourceDownloaderTest : public testing::Test {
protected:
    AppStructure structure(const QString& content) const
    {
        // The content is inserted as it stands and has to be well-formed, for the result of parse
        // is dereferenced.
        const AppStructure result(
            *XML::parse("<a><resources><connection/><content>" + content + "</content></resources></a>"));
        result.setServer("http://", site.domain());
        return result;
    }

    // `cached` only names the versions that storage is said to hold; the files themselves have to
    // be put there by the test. Without it there is no former structure at all.
    QString run(const QString& online, const std::optional<QString>& cached = {})
    {
        ResourceDownloader downloader(cached ? std::optional(structure(*cached)) : std::nullopt, structure(online),
                                      &data, &ui);
        downloader.addEventListener(ProgressEvent::PROGRESS, &ui, [this](const ProgressEvent& event) {
            progress << QStringLiteral("%1/%2").arg(event.bytesLoaded).arg(event.bytesTotal);
        });
        Outcome outcome(downloader);
        downloader.start();
        const QString result = outcome.next();
        // Read while the downloader still exists. The text has the form "second (m)
        // REASON_FILE_DAMAGED".
        failure = downloader.failedResource() + u' ' + causeKey(downloader.failureCause());
        // Only a complete update is committed. After a failure the former files are back by the
        // time the downloader has gone out of scope.
        if (result == u"complete")
            downloader.commit();
        return result;
    }

    ResourceSite site;
    DataController data;
    RecordingUIController ui;
    QStringList progress;
    QString failure; ///< The resource and the cause of the last run's failure.
};

TEST_F(ResourceDownloaderTest, workersAndDefaultsAreInPlaceBeforeTheSwitchAndTheRestFollows)
{
    for (const char* path : {"workers/w1", "workers/w2_v2", "locale/L_en_v1.qm", "locale/L_de_v1.qm"})
        site.publish(path, "12345");
    QString beforeSwitch;
    // The first call to the UI is the switch to the new defaults, so this records what was in
    // place just before. takeHistory() also empties the history, which leaves only the later
    // downloads for the check further down.
    ui.onCall = [&] {
        if (ui.calls.size() == 1)
            beforeSwitch = site.takeHistory() + ' ' + stored("workers/w1") + stored("locale/L_de.qm");
    };

    EXPECT_EQ(run(R"(<workers><w1/><w2>2</w2></workers> <skins default="Night"/>
                     <locale prefix="L_" fileType=".qm" default="de"><en>1</en><de>1</de></locale>)"),
              "complete");
    // All four places are asked for first. Then the default language and the workers are
    // downloaded, and English has to wait until after the switch. The version is part of the name
    // on the server, as in w2_v2, but not of the name in storage, as in L_de.qm.
    EXPECT_EQ(beforeSwitch, "?locale/L_de_v1.qm ?workers/w2_v2 ?workers/w1 ?locale/L_en_v1.qm "
                            "/locale/L_de_v1.qm /workers/w2_v2 /workers/w1 1234512345");
    EXPECT_EQ(ui.calls, QStringList({"setDefaultLanguage de", "setSkin Night"}));
    EXPECT_EQ(site.takeHistory(), "/locale/L_en_v1.qm");
    EXPECT_EQ(QDir(storage::path("locale")).entryList(QDir::Files), QStringList({"L_de.qm", "L_en.qm"}));
    // Four files of five bytes make 20. The same amount may be reported more than once, so
    // repetitions are dropped.
    progress.removeDuplicates();
    EXPECT_EQ(progress, QStringList({"5/20", "10/20", "15/20", "20/20"}));
}

/// An update of two workers, the default language and a module, over a cache that names the first versions.
TEST_F(ResourceDownloaderTest, thePackOfTheLanguageThatTheUserChoseIsInPlaceBeforeTheSwitchToo)
{
    for (const char* path : {"locale/en_US_v1.qm", "locale/de_DE_v1.qm", "locale/fr_FR_v1.qm"})
        site.publish(path, "12345");
    languageChoice::remember("en_US");
    QString beforeSwitch;
    ui.onCall = [&] {
        if (ui.calls.size() == 1)
            beforeSwitch = stored("locale/en_US.qm") + stored("locale/de_DE.qm") + ' ' + stored("locale/fr_FR.qm");
    };

    EXPECT_EQ(
        run(R"(<locale fileType=".qm" default="de_DE"><en_US>1</en_US><de_DE>1</de_DE><fr_FR>1</fr_FR></locale>)"),
        "complete");
    // The default de_DE and the chosen en_US have arrived before the first call to the UI, while
    // fr_FR is still "missing", which is what `stored` gives for a file that is not there.
    EXPECT_EQ(beforeSwitch, "1234512345 missing");
    EXPECT_EQ(stored("locale/fr_FR.qm"), "12345");
}

// Prepares an update over older files whose last download stalls, so that tests can look at
// storage while the update is half done. The files stored and published in the constructor have to
// match the two structures below.
class UnfinishedUpdateTest : public ResourceDownloaderTest {
protected:
    // From here to `update`, kept, pack and de go from version 1 to 2, while added, early and late
    // are new. The module first stays at 1 and is therefore not fetched.
    static constexpr const char* cache = R"(<workers><kept>1</kept><pack extract="true">1</pack></workers>
                                            <locale default="de"><de>1</de></locale> <m><first>1</first></m>)";
    static constexpr const char* update =
        R"(<workers><kept>2</kept><added>1</added><pack extract="true">2</pack></workers>
                                             <locale default="de"><de>2</de></locale> <m><first>1</first><early>1</early><late>2</late></m>)";

    UnfinishedUpdateTest()
    {
        // Of the pack's two files only parts.json exists beforehand. Undoing the update thus has
        // to restore one file and delete the other.
        for (const char* name : {"workers/kept", "locale/de", "m/first", "catalogue/parts.json"})
            store(name, "old");
        for (const char* path : {"workers/kept_v2", "workers/added_v1", "locale/de_v2", "m/early_v1"})
            site.publish(path, "new");
        site.publish("workers/pack_v2", zipOf({{"catalogue/parts.json", "new"}, {"catalogue/extra.json", "new"}}));
        site.publish("m/late_v2", "never whole", LoopbackServer::Fault::Stall);
    }

    /// Runs the update until the last download has begun, and leaves it there.
    std::unique_ptr<ResourceDownloader> stalledUpdate()
    {
        auto downloader = std::make_unique<ResourceDownloader>(structure(cache), structure(update), &data, &ui);
        downloader->start();
        // The slash in front matters: the question for the place reads "?m/late_v2" and does not
        // match, so the wait ends only with the download itself. Each poll empties the history, so
        // it cannot be used for checks afterwards. A failure throws because the ASSERT macros need
        // a function that returns void.
        if (!waitUntil([this] { return site.takeHistory().contains("/m/late_v2"); }))
            throw std::runtime_error("The update does not reach its last download.");
        return downloader;
    }

    /// Whether every file is as the cache names it, and no file is kept for the update any more.
    static void expectFormerFiles()
    {
        EXPECT_EQ(stored("workers/kept") + stored("locale/de") + stored("m/first") + stored("catalogue/parts.json"),
                  "oldoldoldold");
        EXPECT_EQ(stored("workers/added") + stored("m/early") + stored("catalogue/extra.json"),
                  "missingmissingmissing");
        expectNothingKept();
    }

    // The journal's name can serve as a suffix because whole paths are compared.
    static void expectNothingKept() { expectNoFileEndingIn(UpdateJournal::keptSuffix, UpdateJournal::fileName); }

    static void expectNoFileEndingIn(const QString& suffix, const QString& otherSuffix)
    {
        QDirIterator all(storage::directory(), QDir::Files, QDirIterator::Subdirectories);
        while (all.hasNext()) {
            const QString name = all.next();
            EXPECT_FALSE(name.endsWith(suffix) || name.endsWith(otherSuffix)) << qPrintable(name);
        }
    }

    /// Every file of storage with its content.
    static std::map<QString, QByteArray> snapshot()
    {
        std::map<QString, QByteArray> files;
        QDirIterator all(storage::directory(), QDir::Files, QDirIterator::Subdirectories);
        while (all.hasNext()) {
            const QString path = all.next();
            // Names are kept relative to storage, as `store` expects them in bringBack().
            files[QDir(storage::directory()).relativeFilePath(path)] = *files::read(path);
        }
        return files;
    }

    static void bringBack(const std::map<QString, QByteArray>& files)
    {
        // Storage is emptied first, so that files which are not in the snapshot do not survive.
        // Folders come back only where a file lies in them.
        QDir(storage::directory()).removeRecursively();
        for (const auto& [name, content] : files)
            store(name, content);
    }
};

TEST_F(UnfinishedUpdateTest, aFailureOrAnAbandonedUpdatePutsBackEveryFileAndTheLanguage)
{
    std::unique_ptr<ResourceDownloader> downloader = stalledUpdate();
    EXPECT_EQ(stored("workers/kept") + stored("workers/added") + stored("locale/de") + stored("catalogue/parts.json"),
              "newnewnewnew");
    // Destroying the downloader before a commit is enough to undo the update.
    downloader.reset();
    // The stalled answer is let go only now, when no downloader is left to install the rest of it.
    site.release();
    expectFormerFiles();
    expectNoFileEndingIn(".tmp", ".tmp");

    // This time the last download fails by itself, and takeBack() undoes the update while the
    // downloader still exists.
    site.publish("m/late_v2", "never whole", LoopbackServer::Fault::CutHalfway);
    ui.calls.clear();
    ResourceDownloader failing(structure(cache), structure(update), &data, &ui);
    Outcome outcome(failing);
    failing.start();
    EXPECT_NE(outcome.next(), "complete");
    failing.takeBack();
    expectFormerFiles();
    // The first pair of calls is the switch to the update's defaults, the second the return to the
    // former ones. They read the same because both structures name de and no skin.
    EXPECT_EQ(ui.calls, QStringList({"setDefaultLanguage de", "setSkin ", "setDefaultLanguage de", "setSkin "}));
}

TEST_F(UnfinishedUpdateTest, theNextStartSettlesAnUpdateThatWasKilledByTheCacheThatItFinds)
{
    std::unique_ptr<ResourceDownloader> downloader = stalledUpdate();
    // Taken while the update is under way, the copy holds the journal and the files kept for
    // undoing, just as a killed process would leave them. Destroying the downloader then tidies
    // storage, which is why each recovery below starts with bringBack().
    const std::map<QString, QByteArray> killed = snapshot();
    downloader.reset();
    site.release();

    bringBack(killed);
    // The structure passed in decides. This one still names version 1 of `kept` where the update
    // brought 2, so the update was not finished and is undone.
    UpdateJournal::recover(structure(cache));
    expectFormerFiles();

    // Killed after the cache had been saved, the update counts.
    bringBack(killed);
    UpdateJournal::recover(structure(update));
    EXPECT_EQ(stored("workers/kept") + stored("workers/added") + stored("locale/de") + stored("catalogue/extra.json"),
              "newnewnewnew");
    // The module first has version 1 in both structures, so the update had no part in it.
    EXPECT_EQ(stored("m/first"), "old");
    expectNothingKept();
}

TEST_F(UnfinishedUpdateTest, aRecordIsFollowedOnlyForThePlacesOfItsOwnResourcesAndABrokenOneByTheStructures)
{
    // The places that a changed record might name, none of them its resource's own.
    const QStringList shells{"localProcesses/inspection/process.xml", "appStructure.xml", "settings.xml",
                             "modules/Qelvo_Module_Form.qpkg"};
    for (const QString& name : shells)
        store(name, "mine");
    // An entry with kept="false" says that there was no former file, so undoing it means deleting
    // its path. Followed blindly, this record would delete the inspection, the settings and the
    // rest. Only the last entry names the place that its category and resource really give,
    // workers/added; the others use a prefix that leads out of the category, claim to come from an
    // archive, or name a path that does not belong to the resource.
    store(UpdateJournal::fileName, R"(<update>
        <file path="localProcesses/inspection/process.xml" category="localProcesses" resource="process"
              prefix="../localProcesses/inspection/" fileType=".xml" version="1" kept="false"/>
        <file path="localProcesses/inspection/process.xml" category="workers" resource="pack" archive="true" kept="false"/>
        <file path="appStructure.xml" category="m" resource="first" version="2" kept="false"/>
        <file path="settings.xml" category="workers" resource="kept" version="2" kept="false"/>
        <file path="modules/Qelvo_Module_Form.qpkg" category="workers" resource="pack" archive="true" kept="false"/>
        <file path="workers/added" category="workers" resource="added" version="1" kept="false"/></update>)");
    store("workers/added", "new");
    UpdateJournal::recover(structure(cache));
    for (const QString& name : shells)
        EXPECT_EQ(stored(name), "mine") << qPrintable(name);
    EXPECT_EQ(stored("workers/added"), "missing");
    EXPECT_EQ(stored(UpdateJournal::fileName), "missing");

    // Cut off after the files were put in place, with a record that has been damaged since.
    const auto killed = [this] {
        std::unique_ptr<ResourceDownloader> downloader = stalledUpdate();
        std::map<QString, QByteArray> files = snapshot();
        // Half of the record is no longer well-formed XML. What the update brought then has to be
        // found by comparing the structures, so the updated one is stored under its online name.
        files[UpdateJournal::fileName].truncate(files[UpdateJournal::fileName].size() / 2);
        files[AppStructure::onlineFileName] = structure(update).root().toUtf8();
        downloader.reset();
        site.release();
        return files;
    }();
    bringBack(killed);
    // The cache names the old versions, so the former files come back even without a usable
    // record.
    UpdateJournal::recover(structure(cache));
    EXPECT_EQ(stored("workers/kept") + stored("locale/de") + stored("catalogue/parts.json"), "oldoldold");
    expectNothingKept();

    bringBack(killed);
    UpdateJournal::recover(structure(update));
    EXPECT_EQ(stored("workers/kept") + stored("locale/de") + stored("catalogue/parts.json"), "newnewnew");
    expectNothingKept();

    // One that cannot be read is left for a start that can.
    QFile::remove(storage::path(UpdateJournal::fileName));
    // A FIFO exists under the journal's name but holds no record, and opening one to read normally
    // waits for a writer. The recovery has to return all the same and leave it where it is.
    ASSERT_EQ(mkfifo(QFile::encodeName(storage::path(UpdateJournal::fileName)).constData(), 0600), 0);
    UpdateJournal::recover(structure(cache));
    EXPECT_TRUE(QFileInfo(storage::path(UpdateJournal::fileName)).exists());
}

TEST_F(UnfinishedUpdateTest, aRecordOfAnEarlierVersionIsFollowedForThePlacesThatTheUpdatedStructureGives)
{
    // An earlier version recorded no prefix and file type. Its update was cut off with the new pack in place.
    constexpr const char* before = R"(<locale prefix="packs/" fileType=".qm"><de>1</de></locale>)";
    constexpr const char* after = R"(<locale prefix="packs/" fileType=".qm"><de>2</de></locale>)";
    const QString pack = "locale/packs/de.qm";
    // The place follows from this stored structure: the category locale, the prefix packs/, the
    // name de and the type .qm give locale/packs/de.qm, which matches the path in the record.
    store(AppStructure::onlineFileName, structure(after).root().toUtf8());
    store(pack, "new");
    // Because the record says kept="true", the former file has to lie beside the new one under the
    // kept suffix, from where it is put back.
    store(pack + UpdateJournal::keptSuffix, "old");
    store(
        UpdateJournal::fileName,
        R"(<update><file path="locale/packs/de.qm" category="locale" resource="de" version="2" kept="true"/></update>)");
    UpdateJournal::recover(structure(before));
    EXPECT_EQ(stored(pack), "old");
    expectNothingKept();
}

TEST_F(ResourceDownloaderTest, onlyChangedResourcesAreFetchedAndStoredAsTheyCame)
{
    store("forms/changed", "old");
    // These remains are longer than the new file, so writing over them without cutting them off
    // would leave their end in the result.
    store("forms/changed.tmp", "the long remains of a run that was killed");
    store("forms/dropped", "old");
    site.publish("forms/changed_v1.0", "{ \"json\" : 1.50 }");
    site.publish("forms/new_v$1$", "{no JSON");

    // Versions are compared as text, so 1.0 differs from 1 and is fetched, but only once although
    // it is listed twice. `same` and `empty` agree with the cache, and noData is not asked for. A
    // resource that the new structure no longer names stays in storage.
    EXPECT_EQ(run("<forms><same>1</same><empty/><changed>1.0</changed><changed>1.0</changed><new>$1$</new>"
                  "<never>noData</never></forms>",
                  "<forms><same>1</same><empty/><changed>1</changed><dropped>1</dropped></forms>"),
              "complete");
    EXPECT_EQ(site.takeHistory(), "?forms/changed_v1.0 ?forms/new_v$1$ /forms/changed_v1.0 /forms/new_v$1$");
    // The spacing and the 1.50 show that the JSON was not parsed and written anew.
    EXPECT_EQ(stored("forms/changed"), "{ \"json\" : 1.50 }");
    EXPECT_EQ(stored("forms/new"), "{no JSON");
    EXPECT_EQ(stored("forms/dropped"), "old");
}

TEST_F(ResourceDownloaderTest, archivesAreUnpackedAndOnIOSOnlyWorkersBringCode)
{
    const QByteArray code = *files::read(QELVO_BLANK_MODULE);
    site.publish("workers/w.qpkg", code);
    site.publish("help/pages.zip", zipOf({{"pages/index.html", "help"}}));
    const ScriptedDevice device("IOS");

    // Neither the module nor the language pack is published, so the run can only complete if both
    // are passed over on this platform.
    EXPECT_EQ(run(R"(<modules fileType=".qpkg"><m/></modules> <locale fileType=".qm"><de/></locale>
                     <workers fileType=".qpkg"><w/></workers> <help fileType=".zip"><pages extract="true"/></help>)"),
              "complete");
    EXPECT_TRUE(stored("workers/w.qpkg") == code);
    EXPECT_EQ(stored("pages/index.html"), "help");
    // Entries are unpacked relative to the root of storage and not to help, and the archive itself
    // is removed afterwards.
    EXPECT_TRUE(QDir(storage::path("help")).isEmpty());
}

TEST_F(ResourceDownloaderTest, aFileThatIsNotWholeOrNotSignedReplacesNothingAndIsNamedWithItsCause)
{
    using enum LoopbackServer::Fault;
    const QByteArray package = *files::read(QELVO_BLANK_MODULE);
    const QByteArray foreign = *files::read(QELVO_FOREIGN_MODULE);
    struct Case {
        QByteArray content;
        LoopbackServer::Fault fault = None;
        const char* failure;
    };
    // The first two rows break off the transfer. The other three deliver the whole file, which
    // then fails the check of its signature or content.
    const Case cases[]{
        {package, CutHalfway, "second (m) REASON_CONNECTION_BROKEN"},
        {package, CutWithoutLength, "second (m) REASON_CONNECTION_BROKEN"},
        {foreign, None, "second (m) REASON_PACKAGE_UNSIGNED"},
        {"no archive", None, "second (m) REASON_FILE_DAMAGED"},
        {zipOf({{"library.so", "code"}}), None, "second (m) REASON_FILE_DAMAGED"},
    };
    // The first resource is sound in each row, so finding its old content afterwards shows that
    // one bad file holds back the whole update.
    site.publish("m/first.qpkg", package);
    for (const Case& test : cases) {
        store("m/first.qpkg", "old");
        store("m/second.qpkg", "old");
        site.publish("m/second.qpkg", test.content, test.fault);
        EXPECT_NE(run(R"(<m fileType=".qpkg"><first/><second/></m>)"), "complete");
        EXPECT_EQ(failure, test.failure);
        EXPECT_EQ(stored("m/first.qpkg"), "old");
        EXPECT_EQ(stored("m/second.qpkg"), "old");
        EXPECT_FALSE(QFile::exists(storage::path("m/second.qpkg.tmp")));
    }

    // A server that announces more than it sends is not believed either.
    site.serve(ResourceSite::resolution("m/second.qpkg"), R"({"filePath": "/m/second.qpkg", "fileSize": 1e6})");
    // The site still serves the small archive of the last row, which would count as damaged. The
    // announced million bytes turn the same answer into a broken connection.
    EXPECT_NE(run(R"(<m fileType=".qpkg"><second/></m>)"), "complete");
    EXPECT_EQ(failure, "second (m) REASON_CONNECTION_BROKEN");
    EXPECT_EQ(stored("m/second.qpkg"), "old");
}

TEST_F(ResourceDownloaderTest, withoutAUsableSizeOnlyAFileWhoseLengthIsAnnouncedIsInstalled)
{
    using enum LoopbackServer::Fault;
    const QByteArray content(197, 'n');
    // A chunked body that breaks off may be refused for either reason.
    const std::pair<LoopbackServer::Fault, const char*> bodies[]{
        {None, nullptr},
        {Chunked, "REASON_LENGTH_UNCONFIRMED"},
        {WithoutLength, "REASON_LENGTH_UNCONFIRMED"},
        {CutWithoutLength, "REASON_LENGTH_UNCONFIRMED"},
        {CutChunked, "REASON_"},
    };
    // A negative size, a text, one of ten trillion bytes, null and none at all are equally
    // unusable. Each is combined with each way of sending the body, so the announced length of the
    // body alone decides.
    for (const char* fileSize :
         {R"(, "fileSize": -1)", R"(, "fileSize": "unknown")", R"(, "fileSize": 1e13)", R"(, "fileSize": null)", ""}) {
        site.serve(ResourceSite::resolution("c/notice"),
                   QString(R"({"filePath": "/c/notice"%1})").arg(fileSize).toUtf8());
        for (const auto& [fault, cause] : bodies) {
            store("c/notice", "old");
            site.serve("/c/notice", {.body = content, .fault = fault});
            const bool installed = run("<c><notice/></c>") == u"complete";
            // A null cause marks the one body that has to be installed.
            EXPECT_EQ(installed, !cause) << fileSize << ' ' << int(fault);
            if (cause) {
                // Only the beginning is compared, so that the bare "REASON_" of the last row
                // accepts either cause.
                EXPECT_THAT(failure.toStdString(), testing::StartsWith("notice (c) " + std::string(cause)));
            }
            EXPECT_EQ(stored("c/notice"), installed ? content : "old");
        }
    }
}

TEST_F(ResourceDownloaderTest, anArchiveLeavesTheInspectionsAndTheShellsOwnFilesAlone)
{
    const QStringList kept{"localProcesses/inspection/process.xml",
                           "camera/1767000000000.jpg",
                           "modules/Qelvo_Module_Form.qpkg",
                           "skins/Qelvo_DynamicSkin_Harbour.qpkg",
                           "locale/en_US.qm",
                           "workers/notice.txt",
                           "appStructure.xml",
                           "appStructure_online.xml",
                           "settings.xml",
                           "log.txt",
                           "pages/index.html.tmp",
                           "pages/index.html.replaced"};
    // The update's own record, which is gone once it is done.
    std::vector<ZipEntry> entries{{"pages/index.html", "help"},
                                  {"updateJournal.xml", "theirs"},
                                  // As a storage that folds fully sees them, these are the inspection and the cache.
                                  {"localProce\u00dfes/inspection/process.xml", "theirs"},
                                  {"app\ufb06ructure.xml", "theirs"},
                                  {"LocalProcesses/Inspection/process.xml", "theirs"},
                                  {"linked/process.xml", "theirs"},
                                  {"localProcesses/new/"}};
    // Each file is stored as "mine" and offered by the archive as "theirs", so its first letters
    // tell who wrote it last.
    for (const QString& name : kept) {
        store(name, "mine");
        entries.push_back({name, "theirs"});
    }
    // `linked` leads to the inspection's folder, so the entry linked/process.xml would overwrite
    // the inspection although its own name gives no hint of it.
    ASSERT_TRUE(QFile::link(storage::path("localProcesses/inspection"), storage::path("linked")));
    site.publish("help/pages.zip", zipOf(entries));
    const TraceLog traces;

    // Entries for protected places are left out and do not fail the update, so the help page still
    // arrives.
    EXPECT_EQ(run(R"(<help fileType=".zip"><pages extract="true"/></help>)"), "complete");
    EXPECT_EQ(stored("pages/index.html"), "help");
    // The request log grows with each request.
    for (const QString& name : kept)
        EXPECT_EQ(stored(name).left(4), "mine") << qPrintable(name);
    EXPECT_FALSE(QFileInfo::exists(storage::path("localProcesses/new")));
    EXPECT_EQ(stored("updateJournal.xml"), "missing");
    // In full case folding ß becomes "ss" and the ligature U+FB06 "st", so these names equal
    // localProcesses and appStructure.xml. They are left out even where the file system would keep
    // them apart.
    EXPECT_FALSE(QFileInfo::exists(storage::path("localProce\u00dfes")));
    EXPECT_FALSE(QFileInfo::exists(storage::path("app\ufb06ructure.xml")));
    EXPECT_TRUE(traces.contains("\"settings.xml\""));
}

TEST_F(ResourceDownloaderTest, aResourceThatWouldLandOnAPlaceOfTheShellFailsTheUpdateBeforeAnythingIsFetched)
{
    store("localProcesses/inspection/process.xml", "mine");
    store("settings.xml", "mine");
    site.publish("forms/a", "theirs");
    // The rows reach a protected place in different ways: directly, by letters that fold to the
    // same name, by "../" up to the root of storage, through the camera folder and by the suffix
    // of unfinished downloads.
    const std::pair<const char*, const char*> structures[]{
        {R"(<localProcesses prefix="inspection/" fileType=".xml"><process/></localProcesses>)",
         "process (localProcesses)"},
        {R"(<LocalProceßes prefix="Inspection/" fileType=".XML"><process/></LocalProceßes>)",
         "process (LocalProceßes)"},
        {R"(<forms prefix="../" fileType=".xml"><settings/></forms>)", "settings (forms)"},
        {R"(<camera><shot.jpg/></camera>)", "shot.jpg (camera)"},
        {R"(<forms fileType=".tmp"><x/></forms>)", "x (forms)"},
    };
    for (const auto& [content, resource] : structures) {
        // forms/a is allowed, published and listed first. The empty history therefore shows that
        // all places are checked before the first request.
        EXPECT_NE(run(QString("<forms><a/></forms>") + content), "complete") << content;
        EXPECT_EQ(failure, QString(resource) + " REASON_PROTECTED_PLACE");
        EXPECT_EQ(site.takeHistory(), "");
    }
    EXPECT_EQ(stored("localProcesses/inspection/process.xml") + stored("settings.xml"), "minemine");
    EXPECT_EQ(stored("forms/a"), "missing");
}

TEST_F(ResourceDownloaderTest, anArchiveThatWouldUnpackBeyondItsBoundIsRefusedBeforeAnythingIsWritten)
{
    const QByteArray page(1000, 'p');
    // Only the two pages of 1000 bytes are made to claim 0x30000000 bytes, which is 768 MiB each;
    // first.html keeps its true size of five.
    const QByteArray archive = zipOf({{"pages/first.html", "first"}, {"pages/a.html", page}, {"pages/b.html", page}});
    // Together they claim 1.5 GiB.
    site.publish("help/pages.zip", claimingSize(archive, page.size(), 0x30000000));

    EXPECT_NE(run(R"(<help fileType=".zip"><pages extract="true"/></help>)"), "complete");
    EXPECT_EQ(failure, "pages (help) REASON_TOO_LARGE");
    // Not even first.html may be there, though it comes first and is small: the sizes are judged
    // before the first entry is written.
    EXPECT_FALSE(QFileInfo::exists(storage::path("pages")));
    EXPECT_FALSE(QFileInfo::exists(storage::path("help/pages.zip.tmp")));
}

TEST_F(ResourceDownloaderTest, aVersionReachesTheServerWholeWhateverItHolds)
{
    // "%41" would reach the server as "A" if the "%" went unescaped.
    site.publish("c/r_v1 #2?%41", "new");
    EXPECT_EQ(run("<c><r>1 #2?%41</r></c>"), "complete");
    // The space, "#", "?" and "%" arrive as %20, %23, %3F and %25. Unescaped, "#" would start a
    // fragment and "?" a query, and the server would see only part of the version.
    EXPECT_EQ(site.takeHistory(), "?c/r_v1%20%232%3F%2541 /c/r_v1%20%232%3F%2541");
    EXPECT_EQ(stored("c/r"), "new");
}

TEST_F(ResourceDownloaderTest, theServerCannotSteerAFileOutOfStorageOrARequestToAnotherHost)
{
    const QString outside = QDir::cleanPath(storage::path("../escaped"));
    site.publish("c/../../escaped", "evil");
    // Both the prefix and the file type can carry "../". Either way the place is refused before
    // the site is asked, hence the empty history.
    EXPECT_NE(run(R"(<c prefix="../../"><escaped/></c>)"), "complete");
    EXPECT_NE(run(R"(<c fileType="/../../../escaped"><r/></c>)"), "complete");
    EXPECT_EQ(site.takeHistory(), "");
    EXPECT_FALSE(QFile::exists(outside) || QFile::exists(outside + ".tmp"));

    LoopbackServer other;
    other.serve("/r", "evil");
    data.createModuleNode("secret").setText("hunter2");
    // Behind the site's domain, "@" would turn that domain into user information and the other
    // server into the host. The empty path names no file, and `$secret$` would give the secret
    // away if it were filled in.
    for (const QString& filePath : QStringList{'@' + other.domain() + "/r", "", "/$secret$"}) {
        site.serve(ResourceSite::resolution("c/r"), QString(R"({"filePath": "%1"})").arg(filePath).toUtf8());
        EXPECT_NE(run("<c><r/></c>"), "complete");
    }
    // Only the third path leads to a download, and its dollar signs arrive as they are, so the
    // value was not filled in.
    EXPECT_EQ(site.takeHistory(), "?c/r ?c/r ?c/r /$secret$");
    EXPECT_TRUE(other.requests().isEmpty());
}

} // namespace
} // namespace ry::test
