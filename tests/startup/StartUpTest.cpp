/*
 * Runs the application's real start-up against a TLS loopback server and checks what reaches the
 * user, the data layer and the storage. A test publishes a structure and its resources on `site`,
 * builds a `Launch`, which starts the application, and then lets `reaches`, `dialog` and
 * `completes` run the interface until something holds. Storage outlives a `Launch`, so a second
 * one in the same test plays a later start of the same installation, and `install` provides the
 * first. `takeHistory` empties the request log as it reads it, so where it is called decides which
 * requests a later check sees. The clock, `RyURLLoader::retries` and the environment belong to the
 * whole process, and the fixture sets or resets them.
 */
#include "ryClasses/RyModuleViewContainer.h"
#include "ryCommonLibrary/tools/server/RyURLLoader.h"
#include "ryComponents/indicators/RyLoadingIndicator.h"
#include "ryComponents/text/RyTextArea.h"
#include "ryModules/ResourceManager/AppStructure.h"
#include "ryModules/ResourceManager/ResourceManagerView.h"
#include "ryPlatform/http/NetworkChanges.h"
#include "ryPlatform/translation/TranslationManager.h"
#include "ryPopUps/RyPopUpAutorisation.h"
#include "ryPopUps/RyPopUpError.h"
#include "ryPopUps/RyPopUpOK.h"
#include "startup/ResourceSite.h"
#include "startup/UpdateErrors.h"
#include "support/Archives.h"
#include "support/Certificates.h"
#include "support/FullDisk.h"
#include "support/Languages.h"
#include "support/ReadOnlyStorage.h"
#include "support/ScriptedDevice.h"
#include "support/Shell.h"

namespace ry::test {
namespace {

// The lists are compared as a whole, so a match also shows that no second message was reported.
const QStringList noConnection{"ERROR_NO_INTERNET_OR_WRONG_DOMAIN"};

/// One run of the application, with its real start-up.
struct Launch {
    // A stored structure that names its server takes precedence over `domain`. With an empty
    // `domain` and nothing stored, the start-up asks the user for the server.
    explicit Launch(const QString& domain)
        : structure(data, ui, domain)
    {
        stage.resizeWindow({480, 800});
    }

    // Looks the child up anew at each call, so a condition given to `reaches` sees the present
    // value and not an earlier one.
    XML record(const char* name) const { return data.dataLayer().child("resources").child(name); }
    // `container0` is where the structure places `form`, through viewParentIndex="0".
    QString onScreen() const { return ui.currentViewXML().child("container0").text(); }
    ResourceManagerView& view() const
    {
        // The cast is not checked at run time: the module registered as `resources` has to be a
        // ResourceManagerView.
        return static_cast<ResourceManagerView&>(*structure.getModuleView("resources"));
    }

    // Gives back false when the wait ends without the condition, so the caller has to test the
    // result.
    bool reaches(const std::function<bool()>& condition)
    {
        return waitUntil([&] {
            // Lets pending work of the interface finish before the condition looks at it.
            user.settle();
            return condition();
        });
    }

    /// Whether the start-up ends, with the loaded module `form` on screen and no dialog.
    bool completes()
    {
        // Only `built` is waited for; the screen and the dialogs are looked at once, right after
        // it appears. A dialog still open therefore makes the result false, and one that holds up
        // the start-up has to be answered before this is called.
        return reaches([this] { return bool(data.dataLayer().child("form").child("built")); }) && onScreen() == u"form"
            && !ui.activePopUps();
    }

    /// Waits until a dialog of that class is in front.
    template<typename Dialog>
    Dialog& dialog()
    {
        // Null both when no dialog is in front and when the front one is of another class, so a
        // dialog behind another is not found until that one is closed.
        const auto front = [this] { return dynamic_cast<Dialog*>(stage.popUpContainer->frontPopUp()); };
        // An exception, because the fatal assertions of GoogleTest need a function that returns
        // void. The framework reports it as a failure of the test.
        if (!reaches(front))
            throw std::runtime_error("The dialog does not appear.");
        // The reference is good only while the dialog exists, so the tests ask for the dialog
        // again at each step instead of keeping it.
        return *front();
    }

    // Reading leaves the dialog open, so the same messages can be read again until
    // `dismissErrors`. Throws if no error dialog comes.
    QStringList errors() { return dialog<RyPopUpError>().messages(); }
    void dismissErrors() { user.click(dialog<RyPopUpError>().buttonCancel); }

    // The order of these members matters: `ui` is built from the stage, `structure` from `data`
    // and `ui`, and `user` from the stage. Destruction runs the other way, so the controllers go
    // before the window they draw on.
    ShellWindow stage;
    DataController data;
    UIController ui{stage.regions(), *stage.popUpContainer};
    StructureController structure;
    User user{stage};
};

// GoogleTest builds a new fixture for each test, so the server starts with no replies but those of
// the constructor and with an empty request log.
class StartUpTest : public testing::Test {
protected:
    StartUpTest()
    {
        // With the clock frozen, a time-out does not depend on how slow the machine is; the test
        // of the silent server moves the time on by hand.
        Clock::instance().freeze();
        // The path follows from the structure: the folder `modules`, the prefix `Qelvo_Module_`,
        // the name `Blank`, `_v` with the version 1, and the file type `.qpkg`. A change to any of
        // them in `structureWith` has to be repeated here.
        site.publish("modules/Qelvo_Module_Blank_v1.qpkg", *files::read(QELVO_BLANK_MODULE));
        publishStructure();
    }
    ~StartUpTest() override
    {
        // A start takes this static value from the structure, so the 3 of one test would otherwise
        // still be there in the next.
        RyURLLoader::retries = 0;
        qunsetenv("QELVO_DEFAULT_DOMAIN");
    }

    // `content` goes into the content element and `connection` into the connection element. The
    // domain in the text is a dummy that the server really in use replaces in the data layer.
    static QByteArray structureWith(const QString& content = {}, const QString& connection = {})
    {
        // The placeholders stand in the opposite order to the parameters: %1 is `connection` and
        // %2 is `content`. Both are filled in by one call of `arg`, so a percent sign within one
        // of them is not taken for a placeholder.
        return QString(R"(<app>
            <resources>
                <connection><domain>elsewhere.invalid</domain><retries>3</retries>%1</connection>
                <content>
                    <locale default="de_DE"/>
                    <modules prefix="Qelvo_Module_" fileType=".qpkg"><Blank>1</Blank></modules>%2
                </content>
            </resources>
            <menu moduleID="Blank" viewParentIndex="1"/>
            <unplaced moduleID="Blank"/>
            <form moduleID="Blank" viewParentIndex="0"/>
        </app>)")
            .arg(connection, content)
            .toUtf8();
    }

    void publishStructure(const QString& content = {}, const QString& connection = {})
    {
        site.publish("appStructure.xml", structureWith(content, connection));
    }

    void install()
    {
        // The `Launch` is a temporary and is gone at the end of this statement; what it leaves
        // behind is the storage.
        ASSERT_TRUE(Launch(site.domain()).completes());
        site.takeHistory();
        // Set back to zero so that a later check for 3 proves that the next start has read the
        // number again.
        RyURLLoader::retries = 0;
    }

    // Its `language` is what the application takes for the language of the system.
    ScriptedDevice device;
    ResourceSite site{ResourceSite::Tls::Trusted};
};

TEST_F(StartUpTest, theFirstStartAsksForTheServerUntilItAnswersAndThenShowsTheModules)
{
    // The test accepts the dialog without typing anything, so the domain it uses comes from this
    // variable.
    qputenv("QELVO_DEFAULT_DOMAIN", site.domain().toUtf8());
    site.stop();
    Launch app("");
    // On this dialog `buttonClose` confirms, whereas `dismissErrors` closes the error dialog with
    // `buttonCancel`.
    app.user.click(app.dialog<RyPopUpAutorisation>().buttonClose);
    EXPECT_EQ(app.errors(), noConnection);
    app.dismissErrors();
    EXPECT_FALSE(app.view().mainGroup->visible());

    site.start();
    // The question has come back after the error, within the same run, and still holds the domain.
    app.user.click(app.dialog<RyPopUpAutorisation>().buttonClose);
    ASSERT_TRUE(app.completes());

    const XML expected = *XML::parse(QString(R"(<resources>
        <moduleFlags><visible>false</visible><included>true</included><valid>true</valid></moduleFlags>
        <internetConnection noSave="true">true</internetConnection>
        <connection>
            <domain>%1</domain><retries>3</retries><protocol>https://</protocol>
            <sessionTimeout/><sessionTimeoutTimestamp/>
        </connection>
        <currentView><container0>form</container0><container1/><container2/></currentView>
        <currentLanguage>de_DE</currentLanguage><currentLanguageShort>de</currentLanguageShort>
        <appVersion>v 1.2.3</appVersion><os>AND</os>
    </resources>)")
                                         .arg(site.domain()));
    // Both sides are written out by the same function, so the layout of the literal above does not
    // count. The whole branch is compared, so a new field in it has to be added to the expected
    // text.
    EXPECT_EQ(app.data.dataLayer().child("resources").toXMLString(), expected.toXMLString());
    EXPECT_EQ(RyURLLoader::retries, 3);
    // The online copy is kept byte for byte as downloaded, while `appStructure.xml` is written
    // back from the data layer and leaves out the session fields seen above.
    EXPECT_EQ(stored("appStructure_online.xml"), structureWith());
    EXPECT_FALSE(stored("appStructure.xml").contains("sessionTimeout"));
    EXPECT_EQ(stored("log.txt"), "missing");
    EXPECT_TRUE(app.view().mainGroup->visible());
}

TEST_F(StartUpTest, laterStartsUseTheCachedServerAndFetchOnlyWhatChanged)
{
    install();
    EXPECT_TRUE(Launch("ignored.invalid").completes());
    // The request for "/" comes first, then the structure is resolved and downloaded. The module
    // is not asked for, as its version is still 1.
    EXPECT_EQ(site.takeHistory(), "/ ?appStructure.xml /appStructure.xml");

    // Name and version give the path `help/pages_v2`. With `extract` the archive is unpacked into
    // the root of the storage, so its entry `pages/index.html` ends up there and not below `help`.
    publishStructure("<help><pages extract='true'>2</pages></help>");
    site.publish("help/pages_v2", zipOf({{"pages/index.html", QByteArray(100'000, 'x')}}),
                 ResourceSite::Fault::StallHalfway);
    Launch app("");
    // This archive is the one resource to fetch, and the server holds it back at half its length,
    // so the progress stands at 50 until `release`. Rounding absorbs the odd byte.
    EXPECT_TRUE(app.reaches([&] { return qRound(app.view().loadingIndicator()->progress()) == 50; }));
    app.user.advanceFrames();
    app.user.saveScreenshot("start-up-progress");
    site.release();
    EXPECT_TRUE(app.completes());
    EXPECT_EQ(site.takeHistory(), "/ ?appStructure.xml /appStructure.xml ?help/pages_v2 /help/pages_v2");
    EXPECT_EQ(stored("pages/index.html").size(), 100'000);
}

TEST_F(StartUpTest, withoutConnectionTheUserMayTryAgainOrStartFromTheCache)
{
    install();
    site.stop();
    Launch app("");
    EXPECT_EQ(app.errors(), noConnection);
    app.user.saveScreenshot("start-up-no-connection");
    app.dismissErrors();
    app.user.saveScreenshot("start-up-offline-question");
    EXPECT_EQ(app.dialog<RyPopUpOK>().label->rootText(), "USERMESSAGE_START_OFFLINE_LABEL");
    // In this question `buttonCancel` tries the server again, and `buttonClose` starts from what
    // is stored. The other tests use the two buttons in the same way.
    app.user.click(app.dialog<RyPopUpOK>().buttonCancel);

    EXPECT_EQ(app.errors(), noConnection);
    app.dismissErrors();
    app.user.click(app.dialog<RyPopUpOK>().buttonClose);
    ASSERT_TRUE(app.completes());
    EXPECT_EQ(app.record("internetConnection").text(), "false");
    EXPECT_EQ(app.record("currentLanguage").text(), "de_DE");
    // `install` had set it to zero, so the 3 comes from the cached structure, without any server.
    EXPECT_EQ(RyURLLoader::retries, 3);

    // Coming online only updates the record.
    site.start();
    // Stands for the notice that the network has changed; the server's start alone tells the
    // application nothing.
    networkChanges().dispatchEvent(Event::CHANGE);
    EXPECT_TRUE(app.reaches([&] { return app.record("internetConnection").isTrue(); }));
    // Just the check of the connection: the structure is not fetched again while the application
    // runs.
    EXPECT_EQ(site.takeHistory(), "/");
}

TEST_F(StartUpTest, theFirstScreensSpeakTheLastChoiceElseTheStoredDefaultElseTheSystemsLanguage)
{
    // An empty `choice` means that the user has not picked a language.
    struct Case {
        const char* choice;
        const char* storedDefault; ///< Null for no stored structure.
        const char* system;
        const char* spoken;
    };
    // The first match wins. In the second case de_AT has no pack of its own and gets de_DE, the
    // pack of the same language; in the third nothing fits fr_FR, which leaves en_US. In the
    // fourth the stored de_DE beats the system's en_US, and in the last two the user's choice
    // beats the stored default.
    const Case cases[]{
        {"", nullptr, "de_DE", "de_DE"},
        {"", nullptr, "de_AT", "de_DE"},
        {"", nullptr, "fr_FR", "en_US"},
        {"", "de_DE", "en_US", "de_DE"},
        // There is no pack for it.
        {"", "fr_FR", "de_DE", "de_DE"},
        {"en_US", "de_DE", "de_DE", "en_US"},
        {"de_DE", "en_US", "C", "de_DE"},
    };
    // A lookup of a missing key in this constant map gives an empty string, so another spoken
    // language needs its title here.
    const QMap<QString, QString> offlineTitle{{"de_DE", "Offline starten?"}, {"en_US", "Start offline?"}};
    // Without a server each start stops at its first dialogs, which are the ones whose language is
    // checked.
    site.stop();
    for (const Case& each : cases) {
        const QString name = QStringLiteral("%1 %2 %3").arg(each.choice, each.storedDefault, each.system);
        // Removes what the previous case stored, which would otherwise take part in the choice of
        // the language.
        QDir(storage::directory()).removeRecursively();
        device.language = each.system;
        if (each.storedDefault) {
            // Imitates the copy that a finished start leaves behind, with the protocol and the
            // address of the server in use. The language code occurs once in the text, as the
            // default, so the last replacement changes nothing else.
            store("appStructure.xml", structureWith({}, "<protocol>https://</protocol>")
                                          .replace("elsewhere.invalid", site.domain().toUtf8())
                                          .replace("de_DE", each.storedDefault));
        }
        // This run ends at once, so the choice has to reach the next one through the storage.
        if (*each.choice)
            Launch(site.domain()).ui.setLanguage(each.choice);

        Launch app("");
        if (each.storedDefault) {
            EXPECT_EQ(app.errors(), noConnection) << qPrintable(name);
            app.dismissErrors();
            EXPECT_EQ(app.dialog<RyPopUpOK>().label->text(), offlineTitle[each.spoken]) << qPrintable(name);
        } else {
            // Called for its wait alone: it throws if the dialog does not come.
            app.dialog<RyPopUpAutorisation>();
        }
        EXPECT_EQ(app.ui.currentLanguageXML().text(), each.spoken) << qPrintable(name);
        EXPECT_EQ(TranslationManager::instance().localeChain(), QStringList{each.spoken}) << qPrintable(name);
    }
}

TEST_F(StartUpTest, aForcedOfflineStartWaitsForNothingAndDownloadsNothing)
{
    // The element goes into the connection. `install` still downloads, as nothing is stored yet;
    // the next start finds the element in the cache.
    publishStructure({}, "<forceOffline/>");
    install();
    // The check of the connection now hangs, so a start that waited for it would not complete.
    site.serve("/", {.fault = ResourceSite::Fault::Stall});
    Launch app("");
    ASSERT_TRUE(app.completes());

    // The request may arrive after the start has completed, so it is awaited before the reply is
    // released. `requests` leaves the log as it is for the check at the end.
    ASSERT_TRUE(waitUntil([&] { return !site.requests().isEmpty(); }));
    site.release();
    EXPECT_TRUE(app.reaches([&] { return app.record("internetConnection").isTrue(); }));
    EXPECT_EQ(site.takeHistory(), "/");
}

TEST_F(StartUpTest, aGivenDomainIsTriedAgainOnlyWhenTheErrorHasBeenDismissed)
{
    site.stop();
    Launch app(site.domain());
    EXPECT_EQ(app.errors(), noConnection);

    site.start();
    // The record changes while the error is open, but the start-up does not go on behind the
    // dialog: the same error is still there afterwards.
    networkChanges().dispatchEvent(Event::CHANGE);
    EXPECT_TRUE(app.reaches([&] { return app.record("internetConnection").isTrue(); }));
    EXPECT_EQ(app.errors(), noConnection);
    app.dismissErrors();
    EXPECT_TRUE(app.completes());
    // The first "/" belongs to the change of the network, the second to the new attempt after the
    // error was dismissed.
    EXPECT_TRUE(site.takeHistory().startsWith("/ / ?appStructure.xml"));
}

TEST_F(StartUpTest, anUntrustedCertificateIsCalledSoAndItsCauseTraced)
{
    TestAuthority authority;
    const LoopbackServer impostor(LoopbackServer::Tls::Untrusted);
    authority.trust();
    // Its issuer is trusted by now, so nothing but the name is wrong. The domain is given below as
    // `localhost`, which the certificate does not list.
    const LoopbackServer misnamed(authority.issue({.altNames = {"DNS:elsewhere.example"}}));
    for (const auto& [domain, cause] : {
             std::pair{impostor.domain(), QString("is refused: Security error")},
             std::pair{QString(misnamed.domain()).replace("127.0.0.1", "localhost"),
                       QString("The server's certificate is not made out to localhost.")},
         }) {
        // Created anew for each domain and before the `Launch`, so that it holds the traces of
        // this case.
        const TraceLog traces;
        EXPECT_EQ(Launch(domain).errors(), QStringList{"ERROR_SERVER_NOT_TRUSTED"}) << qPrintable(domain);
        EXPECT_TRUE(traces.contains(cause)) << qPrintable(domain);
        // The same on the first start, where the user gives the domain.
        qputenv("QELVO_DEFAULT_DOMAIN", domain.toUtf8());
        Launch first("");
        first.user.click(first.dialog<RyPopUpAutorisation>().buttonClose);
        EXPECT_EQ(first.errors(), QStringList{"ERROR_SERVER_NOT_TRUSTED"}) << qPrintable(domain);
    }
    // The connection fails while it is being secured, before any request is sent.
    EXPECT_TRUE(impostor.requests().isEmpty());
    EXPECT_TRUE(misnamed.requests().isEmpty());
}

TEST_F(StartUpTest, aBadUpdateIsReportedWithItsCauseLeavesTheCacheAloneAndMayBeTriedAgain)
{
    install();
    const QByteArray cache = stored("appStructure.xml");
    // The server answers the resolution but gives no `filePath`, so there is nothing to download.
    site.serve(ResourceSite::resolution("c/nowhere"), R"({"fileSize": 1})");
    site.publish("c/cut", "never whole", ResourceSite::Fault::CutHalfway);
    site.publish("c/unsized", "never whole", ResourceSite::Fault::CutWithoutLength);
    site.publish("c/corrupt", "no archive");
    site.publish("c/../../escaping", "evil");
    for (const char* name : {"plain", "loop"})
        site.publish(QStringLiteral("c/%1").arg(name), "moved");
    // Replaces the download alone; the resolution set by `publish` still leads to it. The first
    // target leaves TLS, and the second is its own address.
    site.serve("/c/plain", {.status = 302, .location = "http://" + site.domain() + "/c/plain"});
    site.serve("/c/loop", {.status = 302, .location = site.url("/c/loop")});

    // An element without a version gives a path without `_v`: `cut` in `c` is asked for as
    // `c/cut`. For `unknown` nothing is published, and the prefix of `escaping` makes the path
    // `c/../../escaping`.
    const std::pair<QByteArray, QString> updates[]{
        {"", badStructure("REASON_SERVER_REFUSED")},
        {"<app><resources>", badStructure("REASON_FILE_DAMAGED")},
        {"<html>Please log in</html>", badStructure("REASON_FILE_DAMAGED")},
        {structureWith("<c><unknown/></c>"), badResource("unknown", "REASON_SERVER_REFUSED")},
        {structureWith("<c><nowhere/></c>"), badResource("nowhere", "REASON_SERVER_REFUSED")},
        {structureWith("<c><cut/></c>"), badResource("cut", "REASON_CONNECTION_BROKEN")},
        {structureWith("<c><unsized/></c>"), badResource("unsized", "REASON_CONNECTION_BROKEN")},
        {structureWith("<c><corrupt extract='true'/></c>"), badResource("corrupt", "REASON_FILE_DAMAGED")},
        {structureWith("<c prefix='../../'><escaping/></c>"), badResource("escaping", "REASON_SERVER_REFUSED")},
        {structureWith("<c><plain/></c>"), badResource("plain", "REASON_INSECURE_REDIRECT")},
        {structureWith("<c><loop/></c>"), badResource("loop", "REASON_REDIRECT_LOOP")},
    };
    // Gives the loop an error to begin with, since each pass first dismisses the one before it.
    site.serve("/appStructure.xml", {.status = 500});
    Launch app("");
    EXPECT_EQ(app.errors(), QStringList{badStructure("REASON_SERVER_REFUSED")});
    app.user.saveScreenshot("start-up-update-failed");
    // One run goes through all the updates by trying again. The new structure has to be published
    // before the click, as the click starts the next attempt.
    for (const auto& [structure, error] : updates) {
        site.publish("appStructure.xml", structure);
        app.dismissErrors();
        app.user.click(app.dialog<RyPopUpOK>().buttonCancel);
        EXPECT_EQ(app.errors(), QStringList{error}) << structure.data();
        // A refused update must not replace the stored structure, whichever step refused it.
        EXPECT_EQ(stored("appStructure.xml"), cache);
    }

    publishStructure();
    app.dismissErrors();
    app.user.click(app.dialog<RyPopUpOK>().buttonCancel);
    EXPECT_TRUE(app.completes());
}

TEST_F(StartUpTest, aPackageThatIsCutOrSignedForAnotherKeyKeepsTheWorkingOneAndTheAppStartsFromIt)
{
    install();
    // A higher version makes the start fetch the package again; with an unchanged one it would not
    // be asked for.
    const QByteArray update = structureWith().replace("<Blank>1</Blank>", "<Blank>2</Blank>");
    const QByteArray foreign = *files::read(QELVO_FOREIGN_MODULE);
    const std::pair<QByteArray, ResourceSite::Fault> packages[]{{foreign, ResourceSite::Fault::None},
                                                                {foreign, ResourceSite::Fault::CutWithoutLength}};
    // The causes belong to `packages` by index.
    const char* causes[]{"REASON_PACKAGE_UNSIGNED\nPACKAGE_NOT_SIGNED_FOR publisher.pem\nPACKAGE_SIGN_FOR_KEY",
                         "REASON_CONNECTION_BROKEN"};
    // The second pass starts from the same state as the first: the refused update has left version
    // 1 in the cache, so version 2 is fetched once more.
    for (int i = 0; i < 2; ++i) {
        site.publish("appStructure.xml", update);
        site.publish("modules/Qelvo_Module_Blank_v2.qpkg", packages[i].first, packages[i].second);
        Launch app("");
        EXPECT_EQ(app.errors(), QStringList{"ERROR_DOWNLOADING_RESOURCES Blank (modules)\n" + QString(causes[i])});
        app.user.saveScreenshot("start-up-package-refused");
        app.dismissErrors();
        app.user.saveScreenshot("start-up-update-failed-question");
        // After a failed update the question has another text than after a missing connection,
        // though its buttons do the same.
        EXPECT_EQ(app.dialog<RyPopUpOK>().label->rootText(), "USERMESSAGE_UPDATE_FAILED_LABEL");
        app.user.click(app.dialog<RyPopUpOK>().buttonClose);
        EXPECT_TRUE(app.completes());
        // The stored name carries no version, so a new package takes the place of the old one, and
        // it must not do so before it is accepted. The plain comparison keeps a failure from
        // printing both packages.
        EXPECT_TRUE(stored("modules/Qelvo_Module_Blank.qpkg") == *files::read(QELVO_BLANK_MODULE));
    }
}

TEST_F(StartUpTest, whileAnUpdateIsOnItsWayTheStoredVersionMayBeStartedAtOnce)
{
    // The content repeats the first character of the version, so the stored file tells which
    // version it is; a version is therefore a single digit here.
    const auto stallAt = [this](const char* version) {
        publishStructure(QString("<c><slow>%1</slow></c>").arg(version));
        site.publish(QString("c/slow_v") + version, QByteArray(100'000, *version), ResourceSite::Fault::StallHalfway);
    };
    stallAt("1");
    {
        // With nothing stored there is nothing else to start.
        Launch first(site.domain());
        // Each look empties the log, but the look that finds the request also ends the wait, so it
        // is not missed.
        ASSERT_TRUE(first.reaches([&] { return site.takeHistory().contains("/c/slow_v1"); }));
        EXPECT_FALSE(first.view().buttonStartStored->visible());
        site.release();
        ASSERT_TRUE(first.completes());
    }
    const QByteArray cache = stored("appStructure.xml");

    stallAt("2");
    Launch app("");
    ASSERT_TRUE(app.reaches([&] { return site.takeHistory().contains("/c/slow_v2"); }));
    app.user.advanceFrames();
    app.user.saveScreenshot("start-up-stored-version-offered");
    app.user.click(app.view().buttonStartStored);
    EXPECT_TRUE(app.completes());
    EXPECT_FALSE(app.view().buttonStartStored->visible());
    // Still the content of version 1, although half of version 2 had been sent.
    EXPECT_EQ(stored("c/slow"), QByteArray(100'000, '1'));
    // The part already received under the `.tmp` name is removed when the update is given up.
    EXPECT_EQ(stored("c/slow.tmp"), "missing");
    EXPECT_EQ(stored("appStructure.xml"), cache);
    // Comes after all the checks, so the start from the store did not depend on the end of the
    // stalled download.
    site.release();
}

TEST_F(StartUpTest, aSilentServerIsAskedAsOftenAsTheStructureSaysBeforeTheUserHears)
{
    install();
    publishStructure("<c><silent/></c>");
    site.publish("c/silent", "never sent");
    // Replaces the reply of `publish`, so the resolution works and the download itself stays
    // silent.
    site.serve("/c/silent", {.fault = ResourceSite::Fault::Stall});
    Launch app("");
    // The structure sets `retries` to 3, which makes three attempts in all and not one attempt
    // with three more.
    for (const int attempt : {1, 2, 3}) {
        // The request has to be seen before the clock moves, or the time would pass without an
        // attempt to run out.
        ASSERT_TRUE(app.reaches([&] { return site.takeHistory().contains("/c/silent"); })) << attempt;
        EXPECT_FALSE(app.ui.activePopUps());
        Clock::instance().advance(std::chrono::seconds(180));
    }
    EXPECT_EQ(app.errors(), QStringList{"ERROR_DOWNLOADING_RESOURCES silent (c)\nREASON_SERVER_SILENT"});
    // The last look in the loop emptied the log, so this shows that no fourth attempt was made.
    EXPECT_EQ(site.takeHistory(), "");
    app.dismissErrors();
    app.user.click(app.dialog<RyPopUpOK>().buttonClose);
    EXPECT_TRUE(app.completes());
    site.release();
}

TEST_F(StartUpTest, aFullDiskIsCalledSoWhetherItHitsAResourceOrTheCacheAndTheStoredAppStillStarts)
{
    install();
    const QByteArray cache = stored("appStructure.xml");
    site.publish("c/large", QByteArray(100'000, 'x'));
    // Repeated bytes compress to very little, so the archive fits on the disk and the extraction
    // is what fills it.
    site.publish("c/packed", zipOf({{"pages/large", QByteArray(100'000, 'x'), /*compressed=*/true}}));

    // The cached copy is indented, so it is far larger than the download.
    const QString nested = QString("<a>").repeated(100) + QString("</a>").repeated(100);
    // The three updates fail at the download, at the extraction and at the saving of the cache.
    // The nested elements take 100 × 3 + 100 × 4 = 700 bytes as sent; indented by even one space
    // per level they gain 2 × 4950 = 9900 more, which exceeds the 5000 set below.
    const std::pair<QByteArray, const char*> updates[]{
        {structureWith("<c><large/></c>"), "ERROR_DOWNLOADING_RESOURCES large (c)\nREASON_STORAGE_FULL"},
        {structureWith("<c><packed extract='true'/></c>"),
         "ERROR_DOWNLOADING_RESOURCES packed (c)\nREASON_STORAGE_FULL"},
        {structureWith({}, nested), "ERROR_SAVING_FILE appStructure.xml\nREASON_STORAGE_FULL"},
    };
    for (const auto& [structure, error] : updates) {
        site.publish("appStructure.xml", structure);
        const TraceLog traces;
        Launch app("");
        {
            // Limited to this block: the run is built before it, and the start from the store,
            // after it, may write again.
            const FullDisk full(5000);
            EXPECT_EQ(app.errors(), QStringList{error});
        }
        EXPECT_EQ(stored("appStructure.xml"), cache);
        app.dismissErrors();
        app.user.click(app.dialog<RyPopUpOK>().buttonClose);
        EXPECT_TRUE(app.completes());
    }
}

TEST_F(StartUpTest, aFolderWhereTheCacheOrTheStageOfADownloadBelongsIsCalledSo)
{
    // The first folder stands where the cache is saved, the second where the download of the
    // structure is staged.
    const std::pair<const char*, QString> folders[]{
        {"appStructure.xml", "ERROR_SAVING_FILE appStructure.xml\nREASON_FOLDER_IN_THE_WAY"},
        {"appStructure_online.xml.tmp", badStructure("REASON_FOLDER_IN_THE_WAY")},
    };
    for (const auto& [folder, error] : folders) {
        // The folder inside keeps the outer one from being empty, so it cannot be removed or
        // replaced as an empty one could.
        ASSERT_TRUE(QDir().mkpath(storage::path(folder) + "/inside"));
        EXPECT_EQ(Launch(site.domain()).errors(), QStringList{error});
        // Without this the first folder would still be in the way in the second case.
        QDir(storage::path(folder)).removeRecursively();
    }
}

TEST_F(StartUpTest, aStructureWithinItsBoundStartsAgainFromTheCopyThatTheShellWroteBack)
{
    // Each ">" is written back as "&gt;", and the server in use is added.
    const QByteArray empty = R"(<unplaced moduleID="Blank"/>)";
    QByteArray structure = structureWith();
    // The short form has 28 bytes and the pair of tags 38, so the room left is the bound less the
    // size of the structure less 10. The result is exactly the bound, the largest size still
    // accepted.
    const qsizetype room = AppStructure::maxFileSize - structure.size() + empty.size()
                         - QByteArray(R"(<unplaced moduleID="Blank"></unplaced>)").size();
    structure.replace(empty, R"(<unplaced moduleID="Blank">)" + QByteArray(room, '>') + "</unplaced>");
    ASSERT_EQ(structure.size(), AppStructure::maxFileSize);
    site.publish("appStructure.xml", structure);
    ASSERT_TRUE(Launch(site.domain()).completes());
    // One byte grows to four, so the copy comes close to four times the bound. This makes sure
    // that the test really has a cache larger than any download may be.
    ASSERT_GT(QFileInfo(storage::path("appStructure.xml")).size(), 3 * AppStructure::maxFileSize);

    const TraceLog traces;
    // No domain is given, so the start can complete only if the large copy is read and names the
    // server.
    EXPECT_TRUE(Launch("").completes());
    EXPECT_FALSE(traces.contains("Removing appStructure.xml"));
    // `stored` gives the short text "missing" when a file cannot be read, so equal sizes show that
    // the whole copy was read.
    EXPECT_EQ(stored("appStructure.xml").size(), QFileInfo(storage::path("appStructure.xml")).size());
}

TEST_F(StartUpTest, aStorageThatTakesNoWritesIsCalledSoAndTheStoredAppStillStarts)
{
    install();
    // Set up after `install`, which has to write, and in force to the end of the test, so the
    // start from the store also manages without writing.
    const ReadOnlyStorage readOnly;
    // Where the restriction has no effect the update would succeed, and the checks below would say
    // nothing about it.
    ASSERT_TRUE(readOnly.isInForce());
    Launch app("");
    EXPECT_EQ(app.errors(), QStringList{badStructure("REASON_STORAGE_NOT_WRITABLE")});
    app.dismissErrors();
    app.user.click(app.dialog<RyPopUpOK>().buttonClose);
    EXPECT_TRUE(app.completes());
}

TEST_F(StartUpTest, aStructureBeyondItsBoundIsRefusedUnreadAndTheStoredAppStarts)
{
    install();
    const QByteArray cache = stored("appStructure.xml");
    // Comments count as much as any element, and cost a parser nothing.
    const QByteArray huge = structureWith() + "<!--" + QByteArray(AppStructure::maxFileSize, '-') + "-->";
    // Refused as the server announces it, as its header does, and as it arrives.
    const std::pair<const char*, ResourceSite::Fault> answers[]{
        {R"(, "fileSize": 16777400)", ResourceSite::Fault::None},
        {"", ResourceSite::Fault::None},
        {"", ResourceSite::Fault::Chunked},
    };
    for (const auto& [fileSize, fault] : answers) {
        // The replies are set one by one because `publish` would announce the true size in every
        // case.
        site.serve("/appStructure.xml", {.body = huge, .fault = fault});
        site.serve(ResourceSite::resolution("appStructure.xml"),
                   QString(R"({"filePath": "/appStructure.xml"%1})").arg(fileSize).toUtf8());
        Launch app("");
        EXPECT_EQ(app.errors(), QStringList{badStructure("REASON_TOO_LARGE")}) << fileSize;
        EXPECT_EQ(stored("appStructure.xml"), cache);
        // What had been received before the refusal must not stay behind.
        EXPECT_FALSE(QFile::exists(storage::path("appStructure_online.xml.tmp")));
        app.dismissErrors();
        app.user.click(app.dialog<RyPopUpOK>().buttonClose);
        EXPECT_TRUE(app.completes());
    }

    // A cache beyond what a structure within the bound can grow to as it is written back is not read either, and is
    // named as a damaged file.
    publishStructure();
    // The padding alone has the size allowed for a cache, so with the structure and the comment
    // marks the file is beyond it.
    store("appStructure.xml", structureWith() + "<!--" + QByteArray(AppStructure::maxCachedSize, ' ') + "-->");
    const TraceLog traces;
    // The refused cache cannot name the server, so the domain is given here. Once the error is
    // dismissed, the start goes on with the structure published above.
    Launch app(site.domain());
    EXPECT_EQ(app.errors(), QStringList{"ERROR_STORED_FILE_DAMAGED appStructure.xml"});
    app.dismissErrors();
    EXPECT_TRUE(app.completes());
    EXPECT_TRUE(traces.contains("more than a structure may have"));
}

TEST_F(StartUpTest, aBrokenCacheIsNamedAndRemovedAndOneThatNamesNoServerDoesNotStopTheStart)
{
    // The first text is not well-formed; the second is, but has no resources. Both are reported in
    // the same way.
    for (const char* cache : {"<app><resources>", "<app/>"}) {
        store("appStructure.xml", cache);
        Launch app(site.domain());
        EXPECT_EQ(app.errors(), QStringList{"ERROR_STORED_FILE_DAMAGED appStructure.xml"}) << cache;
        app.dismissErrors();
        EXPECT_TRUE(app.completes()) << cache;
    }
    // Here the connection exists and merely lacks a domain, so the given one is used, and
    // `completes` also shows that no error is open.
    store("appStructure.xml", "<app><resources><connection/></resources></app>");
    EXPECT_TRUE(Launch(site.domain()).completes());
}

TEST_F(StartUpTest, aStoredFileThatDoesNotLoadIsNamedAtEachStartUntilItIsDownloadedAgain)
{
    const QByteArray pack = languagePack({{"FORM", "Formular"}});
    const QString skins =
        R"(<skins prefix="Qelvo_DynamicSkin_" fileType=".qpkg" default="Night"><Night>1</Night></skins>)";
    // Adds a language pack in version 1 and a skin to the usual structure, so that there is one
    // stored file of each kind to damage.
    site.publish("appStructure.xml",
                 structureWith(skins).replace(R"(<locale default="de_DE"/>)",
                                              R"(<locale default="de_DE" fileType=".qm"><de_DE>1</de_DE></locale>)"));
    site.publish("locale/de_DE_v1.qm", pack);
    site.publish("skins/Qelvo_DynamicSkin_Night_v1.qpkg", *files::read(QELVO_BLANK_MODULE));
    install();
    // The stored name on the left has no version; the request that brings the file again, on the
    // right, has it.
    const std::pair<const char*, const char*> damages[]{
        {"modules/Qelvo_Module_Blank.qpkg", "/modules/Qelvo_Module_Blank_v1.qpkg"},
        {"locale/de_DE.qm", "/locale/de_DE_v1.qm"},
        {"skins/Qelvo_DynamicSkin_Night.qpkg", "/skins/Qelvo_DynamicSkin_Night_v1.qpkg"},
    };
    for (const auto& [file, download] : damages) {
        const QByteArray intact = stored(file);
        store(file, "damaged");
        const QString named = "ERROR_STORED_FILE_DAMAGED " + QString(file);
        {
            Launch app("");
            // The error may need a moment to join the list, so the wait is for this message and
            // not just for the dialog.
            ASSERT_TRUE(app.reaches([&] { return app.errors().contains(named); })) << file;
            app.user.settle();
            // Counted after everything has settled, so a second report of the same file would
            // show.
            EXPECT_EQ(app.errors().count(named), 1);
            app.user.saveScreenshot("start-up-damaged-file");
        }
        {
            // The cache has forgotten it, and an offline start says so again.
            site.stop();
            Launch offline("");
            // A language pack is read before the server is tried, a package once the user starts offline.
            if (QString(file) != u"locale/de_DE.qm") {
                EXPECT_EQ(offline.errors(), noConnection);
                offline.dismissErrors();
            }
            // Starts from the store, where the damaged file is missed again.
            offline.user.click(offline.dialog<RyPopUpOK>().buttonClose);
            ASSERT_TRUE(offline.reaches([&] { return offline.errors().contains(named); })) << file;
            EXPECT_EQ(offline.errors().count(named), 1);
            site.start();
        }
        // Drops the requests of the earlier starts, so that the download found below is the work
        // of this one.
        site.takeHistory();
        Launch healed("");
        if (QString(file) == u"locale/de_DE.qm") {
            // The language of the first screens is read before the update that brings the pack anew.
            EXPECT_EQ(healed.errors(), QStringList{named});
            healed.dismissErrors();
        }
        EXPECT_TRUE(healed.completes()) << file;
        EXPECT_TRUE(site.takeHistory().contains(download)) << file;
        EXPECT_TRUE(stored(file) == intact) << file;
    }
}

TEST_F(StartUpTest, withoutAMainModuleTheOwnViewStaysOnScreen)
{
    site.publish("appStructure.xml", "<app><resources><connection/></resources></app>");
    Launch app(site.domain());
    // `completes` cannot serve here, as it waits for `form`, which this structure does not have.
    EXPECT_TRUE(app.reaches([&] { return !app.view().loading(); }));
    EXPECT_EQ(app.onScreen(), "resources");
    EXPECT_FALSE(app.ui.activePopUps());
}

TEST_F(StartUpTest, afterwardsItsViewServesForMaintenanceAndLeadsBack)
{
    Launch app(site.domain());
    ASSERT_TRUE(app.completes());
    // Takes the place of `form` on screen, so the check after `buttonReturn` shows a real way
    // back.
    app.ui.showView("resources");
    app.user.tap(app.view().buttonDataLayer);
    EXPECT_TRUE(app.view().inputArea->text().contains("<appVersion>v 1.2.3</appVersion>"));
    app.user.saveScreenshot("maintenance-data-layer");
    app.user.tap(app.view().buttonReturn);
    EXPECT_EQ(app.onScreen(), "form");
}

} // namespace
} // namespace ry::test
