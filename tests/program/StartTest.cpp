/*
 * Runs the program against a local server and checks what it downloads, stores and shows, through
 * first starts, updates, damaged files, refused servers and kills. The fixture's tests work on two
 * things: the server's site folder on disk, and a structure in memory that a test edits and then
 * publishes. Claims about the network are read from the server's request log, claims about the
 * cache from the stored files. The usual order is to edit, publish, forget the earlier requests
 * and only then start the next program, so that the log shows that start alone.
 */
#include "program/driver/Example.h"
#include "program/driver/ExampleServer.h"
#include "startup/ResourceSite.h"
#include "startup/UpdateErrors.h"
#include "support/FullDisk.h"
#include "support/Testing.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QRandomGenerator>
#include <QThread>

#include <csignal>

namespace ry::test {
namespace {

using testing::ElementsAre;

// The result refers into the same tree, not to a copy: what is edited or appended through it goes
// out with the next publishing of the whole structure.
XML contentOf(const XML& structure)
{
    return structure.child("resources").child("content");
}

// Builds the path from the category's name, prefix and file type around the resource's own name.
// For the resource Form and the version part "_v2" this gives "modules/Qelvo_Module_Form_v2.qpkg".
// Without a version part it is the name under which the device stores the file.
QString fileOf(const XML& resource, const QString& versionPart = {})
{
    const XML category = resource.parent();
    return category.name() + u'/' + category.attribute("prefix") + resource.name() + versionPart
         + category.attribute("fileType");
}

// The version is the element's text, so this path changes as soon as that text is set.
QString onlinePathOf(const XML& resource)
{
    return fileOf(resource, "_v" + resource.text());
}

std::vector<XML> resourcesOf(const XML& structure)
{
    std::vector<XML> resources;
    for (const XML& category : contentOf(structure).children())
        std::ranges::copy(category.children(), std::back_inserter(resources));
    return resources;
}

class Start : public testing::Test {
protected:
    // Keeps the requests below "/files/" and cuts that part off, so that the rest compares
    // directly with `onlinePathOf`. The list grows with each answered request until
    // `forgetRequests` empties it.
    QStringList downloads() { return server.requests().filter("/files/").replaceInStrings("/files/", ""); }

    // Reads the file of the version that the structure names now, so the site must already have a
    // file under that version.
    QByteArray published(const XML& resource) const { return *files::read(server.sitePath(onlinePathOf(resource))); }

    /// Moves the resource's file to the new version. The structure is still to be published.
    void raiseVersion(const XML& resource, const QString& version)
    {
        // The former path has to be taken before the text changes, because it is derived from that
        // text. The content stays the same; only the name on the server shows the new version.
        const QString former = server.sitePath(onlinePathOf(resource));
        resource.setText(version);
        QFile::rename(former, server.sitePath(onlinePathOf(resource)));
    }

    QByteArray structureWith(const char* category) const
    {
        // Appending changes the tree in place. The copy keeps the extra category out of the
        // structure that the test publishes at its end.
        const XML extended = structure.copy();
        contentOf(extended).append(*XML::parse(category));
        return extended.toUtf8();
    }

    void expectAllInPlace()
    {
        for (const XML& resource : resourcesOf(structure)) {
            if (!resource.flag("extract")) {
                // Compares inside EXPECT_TRUE, so that a failure prints the file's name and not
                // the bytes of both files.
                EXPECT_TRUE(stored(fileOf(resource)) == published(resource)) << qPrintable(fileOf(resource));
            }
        }
        EXPECT_TRUE(contentOf(*XML::parse(stored("appStructure.xml"))).hasSameContent(contentOf(structure)));
    }

    ExampleServer server;
    // Read from the server's site, so it has to stay declared after the server, which must be
    // constructed first.
    const XML structure = server.structure();
};

TEST_F(Start, theFirstDownloadsAllAndLaterOnesOnlyWhatHasChanged)
{
    install(server.domain());
    expectAllInPlace();
    EXPECT_NE(stored("catalogue/parts.json"), "missing");
    // One download for each resource, and one more for appStructure.xml itself.
    EXPECT_EQ(downloads().size(), std::ssize(resourcesOf(structure)) + 1);

    server.forgetRequests();
    Program second;
    waitForModules(second);
    // No version has changed since the installation, so the structure alone is fetched and
    // compared.
    EXPECT_THAT(downloads(), ElementsAre("appStructure.xml"));
    EXPECT_TRUE(second.terminate());

    const XML form = contentOf(structure).child("modules").child("Form");
    raiseVersion(form, "2");
    server.publish(structure);
    server.forgetRequests();
    Program third;
    waitForModules(third);
    // ElementsAre also checks the order: the structure comes first, as it tells which file has a
    // new version.
    EXPECT_THAT(downloads(), ElementsAre("appStructure.xml", "modules/Qelvo_Module_Form_v2.qpkg"));
    expectAllInPlace();
}

TEST_F(Start, closingTheWindowSavesTheLastCorrection)
{
    // Parses the stored file anew at each call, so it shows what is on disk at that moment and not
    // what the program holds in memory.
    const auto savedLanguage = [] {
        return XML::parse(stored("localProcesses/inspection/process.xml"))->child("menuBar").child("language").text();
    };
    Program app;
    enterDomain(app, server.domain());
    waitForModules(app);

    // Replacing a value is the one change that is not written at once.
    for (const char* caption : {"Fahrzeug", "Vehicle"}) {
        // The first click brings the German caption and the second the English one. Waiting for
        // the caption makes sure that one switch has taken effect before the next, so en_US is the
        // last value.
        app.click({"switchLanguage"});
        app.waitFor({"menu_vehicle", caption});
    }
    EXPECT_TRUE(app.closeWindow());
    EXPECT_EQ(savedLanguage(), "en_US");
}

/// Every entry of the storage with its size and the moment it last changed.
QStringList storageListing()
{
    QStringList entries;
    // Hidden and system entries are included, so that a lock or temporary file would show up as
    // well.
    QDirIterator each(storage::directory(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                      QDirIterator::Subdirectories);
    while (each.hasNext()) {
        const QFileInfo entry = each.nextFileInfo();
        entries << QString("%1 %2 %3")
                       .arg(entry.filePath())
                       .arg(entry.size())
                       .arg(entry.lastModified().toMSecsSinceEpoch());
    }
    // The iterator promises no order, and two listings are compared as they stand.
    entries.sort();
    return entries;
}

TEST_F(Start, aSecondCopySaysThatTheAppIsOpenAndLeavesTheStorageAlone)
{
    install(server.domain());
    Program first;
    waitForModules(first);
    // Held still, so that whatever changes in the storage is the second copy's doing.
    ::kill(pid_t(first.processId()), SIGSTOP);
    // Has to be taken after the first copy is stopped and compared before it continues, or its own
    // writes would count as changes.
    const QStringList before = storageListing();
    {
        // The inner block ends the second copy before the storage is listed again, so nothing that
        // it does on its way out is missed.
        Program second;
        second.waitFor({"RyPopUpOK", "ALREADY_OPEN_MESSAGE"});
        second.click({"RyPopUpOK", "buttonClose"});
        EXPECT_EQ(second.exitCode(), EXIT_FAILURE);
    }
    EXPECT_EQ(storageListing(), before);
    ::kill(pid_t(first.processId()), SIGCONT);

    // A copy that was killed leaves no lock behind.
    first.kill();
    // The killed copy had no chance to clean up, so this start would fail in `waitForModules` if
    // anything it left still counted as an open app.
    Program third;
    waitForModules(third);
    EXPECT_TRUE(third.terminate());
}

TEST_F(Start, withoutATrustedServerItRunsFromTheCache)
{
    install(server.domain());
    server.stop();
    // The server comes back on the same port, so the domain that the program has stored still
    // leads to it and only the certificate differs.
    server.start({"--certificate", UNTRUSTED_CERTIFICATE});
    server.forgetRequests();
    Program app;
    dismissError(app, "ERROR_SERVER_NOT_TRUSTED");
    // The program has to turn away before it sends a request, not after it has seen an answer.
    EXPECT_THAT(server.requests(), testing::IsEmpty());

    // The cancel button asks for another attempt. With the server gone by then, that attempt ends
    // in the offline question and no longer in the certificate error.
    server.stop();
    app.click({"RyPopUpOK", "buttonCancel"});
    agreeToStartOffline(app);
    waitForModules(app);
    EXPECT_TRUE(app.shows({"infoBarContainer", "OFFLINE"}));
}

TEST_F(Start, aBadUpdateIsReportedWithItsCauseAndLeavesTheCacheAlone)
{
    install(server.domain());
    const QByteArray cache = stored("appStructure.xml");

    // The limit also binds the program's shared memory and the packages that it loads.
    constexpr qsizetype room = 40'000'000;
    // One byte more than the whole limit, so this file cannot fit however little else is stored.
    server.publish("c/large", QByteArray(room + 1, 'x'));
    server.publish("c/corrupt", "no archive");
    server.publish("escaped", "evil");
    // Pairs each published structure with the error that it has to cause. The resources c/unknown
    // and c/large differ only in what the site has for them: nothing, or too much.
    const std::pair<QByteArray, QString> updates[]{
        {"<app><resources>", badStructure("REASON_FILE_DAMAGED")},
        {"<app><resources><content/></resources></app>", badStructure("REASON_FILE_DAMAGED")},
        {structureWith("<c><unknown/></c>"), badResource("unknown", "REASON_SERVER_REFUSED")},
        {structureWith("<c><corrupt extract='true'/></c>"), badResource("corrupt", "REASON_FILE_DAMAGED")},
        {structureWith("<c prefix='../../site/'><escaped/></c>"), badResource("escaped", "REASON_SERVER_REFUSED")},
        {structureWith("<c><large/></c>"), badResource("large", "REASON_STORAGE_FULL")},
    };

    // With no structure on the site, the very first attempt fails as well, which gives the loop
    // below an open error dialog to begin with.
    QFile::remove(server.sitePath("appStructure.xml"));
    // The limit is lifted here right after the start, so that this test can write again. The
    // program keeps it, as c/large still has to fail much later.
    std::optional<FullDisk> full(room);
    Program app;
    full.reset();

    // With a cache, the user chooses after each failure between it and another attempt.
    const auto tryAgain = [&](const QString& error) {
        dismissError(app, error);
        app.waitFor({"RyPopUpOK", "USERMESSAGE_UPDATE_FAILED_LABEL"});
        app.click({"RyPopUpOK", "buttonCancel"});
    };
    QString expected = badStructure("REASON_SERVER_REFUSED");
    for (const auto& [update, error] : updates) {
        // Each update is published while the error of the attempt before is still open, so the
        // exchange hands out that former error and keeps the new one for the next round. The first
        // round dismisses the refusal of the missing structure and lets the program load the
        // cut-off one; the second round then expects REASON_FILE_DAMAGED.
        app.waitFor({"RyPopUpError"});
        server.publish("appStructure.xml", update);
        tryAgain(std::exchange(expected, error));
        // The next error shows that the attempt is over. Comparing the cache sooner could pass
        // before the program had touched it.
        app.waitFor({"RyPopUpError"});
        EXPECT_EQ(stored("appStructure.xml"), cache) << update.data();
    }
    // The prefix with "../.." points out of the storage, so its parent directory must still hold a
    // single entry.
    EXPECT_EQ(QDir(storage::path("..")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"Qelvo"});

    server.publish(structure);
    // The error of the last update is still open after the loop and is answered here, with the
    // good structure already in place.
    tryAgain(expected);
    waitForModules(app);
    EXPECT_TRUE(app.terminate());
}

TEST(StartFromAnOddServer, aResolutionThatNamesNoPathOfThatServerIsAnError)
{
    const LoopbackServer elsewhere(LoopbackServer::Tls::Trusted);
    ResourceSite site(ResourceSite::Tls::Trusted);
    site.publish("appStructure.xml", "<app><resources><connection/><content><c><r/></c></content></resources></app>");
    site.publish("c/r", "content");
    const QString resolution = ResourceSite::resolution("c/r");

    // An answer without any file path, although the size is right for the seven bytes of
    // "content".
    site.serve(resolution, R"({"fileSize": 7})");
    Program app;
    enterDomain(app, site.domain());
    app.waitFor({"RyPopUpError"});

    // Simply appended to the site's address, this path would turn that address into the user part
    // before the "@" and make the other server the host. That server must therefore see no
    // request.
    site.serve(resolution, R"({"filePath": "@)" + elsewhere.domain().toUtf8() + R"(/c/r"})");
    // The new answer is served before the old error is dismissed, so the next attempt is sure to
    // get it. There is no cache here, so the domain is entered again instead of choosing an
    // offline start.
    dismissError(app, badResource("r", "REASON_SERVER_REFUSED"));
    enterDomain(app, site.domain());
    app.waitFor({"RyPopUpError"});
    EXPECT_TRUE(elsewhere.requests().isEmpty());

    // Dollar signs are no references here. And with no module to show, the maintenance view stays.
    site.serve(resolution, R"({"filePath": "/$no.such$"})");
    site.serve("/$no.such$", "content");
    dismissError(app, badResource("r", "REASON_SERVER_REFUSED"));
    enterDomain(app, site.domain());
    app.scrollTo({"ResourceManagerView", "RyButton"});
    EXPECT_EQ(stored("c/r"), "content");
}

TEST_F(Start, brokenLocalFilesCountAsAbsentAndABrokenCacheIsNamed)
{
    // Both files end before their root element is closed, and both are in place before the program
    // starts.
    store("appStructure.xml", "<app><resources>");
    store("settings.xml", "<settings>");
    Program app;
    dismissError(app, "ERROR_STORED_FILE_DAMAGED appStructure.xml");
    enterDomain(app, server.domain());
    waitForModules(app);
    EXPECT_THAT(app.traces().toStdString(), testing::HasSubstr("Removing appStructure.xml"));
    EXPECT_THAT(app.traces().toStdString(), testing::HasSubstr("Ignoring settings.xml"));
}

TEST_F(Start, photosAreKeptForAsManyWholeDaysAsTheServerAsks)
{
    // The limit comes from the structure. If it were 10 days, the photo of 9 days would stay and
    // the one of 11 would go.
    const int days = structure.child("resources").child("daysToKeepOldFiles").toInt();
    store("localProcesses/other/process.xml", "<data/>");
    for (const auto& [name, age] : {std::pair{"camera/young.jpg", days - 1}, {"camera/old.jpg", days + 1}}) {
        store(name, "photo");
        QFile photo(storage::path(name));
        // The time can only be set on an open file, and appending opens it without cutting its
        // content.
        ASSERT_TRUE(photo.open(QIODevice::Append));
        photo.setFileTime(QDateTime::currentDateTime().addDays(-age), QFile::FileModificationTime);
    }
    install(server.domain());
    EXPECT_EQ(QDir(storage::path("camera")).entryList(QDir::Files), QStringList{"young.jpg"});
}

TEST_F(Start, afterAKillAtAnyMomentOfAnUpdateTheNextStartCompletes)
{
    constexpr int rounds = 8;
    // The new resource starts as version 0 and becomes part of the fixture's structure, so the
    // loops over all resources below include it.
    const XML bulk = contentOf(structure).append(*XML::parse("<data><bulk>0</bulk></data>")).child("bulk");
    // Each round fills the file with a letter of its own, such as 'd' in round 3. The content thus
    // tells its round, and a mixture of two rounds equals neither.
    const auto bulkOf = [](int round) { return QByteArray(4'000'000, char('a' + round)); };
    server.publish(onlinePathOf(bulk), bulkOf(0));
    server.publish(structure);
    install(server.domain());

    const quint32 seed = testing::UnitTest::GetInstance()->random_seed();
    QRandomGenerator random(seed);
    // Counts the structure too, like the downloads that are compared with it.
    const int fileCount = int(resourcesOf(structure).size()) + 1;
    for (int round = 1; round <= rounds; ++round) {
        SCOPED_TRACE(testing::Message() << "Round " << round << " of --gtest_random_seed=" << seed);
        for (const XML& resource : resourcesOf(structure))
            raiseVersion(resource, QString::number(round));
        // Comes after the versions are raised, because the path now names the new version and its
        // renamed file still has the former content.
        server.publish(onlinePathOf(bulk), bulkOf(round));
        server.publish(structure);

        // Most files are put in place after the last download, so half of the kills aim there.
        const int served = round % 2 ? random.bounded(1, fileCount) : fileCount;
        // Odd rounds kill after 1 to `fileCount` - 1 downloads, even rounds after all of them. The
        // sleep then adds up to 40 milliseconds, to vary the moment within a step.
        server.forgetRequests();
        Program victim;
        while (downloads().size() < served)
            ASSERT_TRUE(server.waitForRequest());
        QThread::usleep(random.bounded(40'000));
        victim.kill();

        // Whatever the moment, the stored structure must be a whole one, of this round or an
        // earlier one.
        const Result<XML> cache = XML::parse(stored("appStructure.xml"));
        ASSERT_TRUE(cache);
        const int cachedRound = contentOf(*cache).child("data").child("bulk").toInt();
        const QByteArray storedBulk = stored(fileOf(bulk));
        // The file may already be the new one while the structure is still the old one, but it
        // must be one of the two in full.
        EXPECT_TRUE(storedBulk == bulkOf(round) || storedBulk == bulkOf(cachedRound));

        // The half-updated device has to work in the field too.
        if (random.bounded(2)) {
            server.stop();
            Program offline;
            agreeToStartOffline(offline);
            waitForModules(offline);
            // Stricter than the check above: once started offline, the device must hold the very
            // version that its cached structure names.
            EXPECT_TRUE(stored(fileOf(bulk)) == bulkOf(cachedRound));
            server.start();
        }
        Program next;
        waitForModules(next);
        expectAllInPlace();
    }
}

} // namespace
} // namespace ry::test
