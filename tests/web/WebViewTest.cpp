/*
 * Drives a real web view against a server on the loopback address and checks what it shows,
 * reports and refuses. Every test starts with two small pages served and a view on the stage; it
 * starts a load, waits in outcome() for the event that ends it, and then looks at pixels, title or
 * error text. The ends log and the failure text are shared by all the helpers, so each load's end
 * has to be taken before the next one is awaited. Painting and titles can lag behind that event,
 * hence the helpers that poll for them.
 */
#include "ryComponents/web/RyWebView.h"
#include "ryPlatform/events/ErrorEvent.h"
#include "ryToolkit/events/KeyboardEvent.h"
#include "ryToolkit/graphics/Rect.h"
#include "support/Certificates.h"
#include "support/LoopbackServer.h"
#include "support/UI.h"

namespace ry::test {
namespace {

constexpr QRgb blue = 0x0000ff;
constexpr QRgb green = 0x00ff00;
constexpr QRgb white = 0xffffff;

/// A green page whose right half is a blue link to the second.
constexpr char firstPage[] = R"(<!DOCTYPE html><title>First</title><body style="background: #0f0">
    <a href="/second" style="position: fixed; inset: 0 0 0 50%; background: #00f"></a>)";
/// It makes what is typed its title.
constexpr char secondPage[] = R"(<!DOCTYPE html><title>Second</title>
    <input oninput="document.title = 'top ' + value"><input oninput="document.title = 'bottom ' + value">)";

class WebPage : public testing::Test {
protected:
    WebPage()
    {
        server.serve("/first", {.body = firstPage, .contentType = "text/html"});
        server.serve("/second", {.body = secondPage, .contentType = "text/html"});
        // Keeps the text of the latest error and is not cleared by a later success, so it means
        // something only after an "error".
        view->addEventListener(ErrorEvent::ERROR, view, [this](const ErrorEvent& error) { failure = error.text; });
    }

    /// The event that ends the next load.
    QString outcome()
    {
        // Returns at once if an end is already logged. All logged ends are joined, so two of them
        // read as "complete error" and match neither word alone.
        EXPECT_TRUE(waitUntil([this] { return !ends.names().isEmpty(); }));
        return ends.take().join(' ');
    }
    bool comesToShow(const Spot& spot, QRgb color)
    {
        return waitUntil([&] { return ui.pixel(spot) == color; });
    }
    bool comesToBeTitled(const QString& title)
    {
        return waitUntil([&] { return view->title() == title; });
    }

    LoopbackServer server;
    UI ui{{640, 480}, 320};
    RyWebView* view = ui.add<RyWebView>(
        With::x(40), With::y(20), [](RyWebView& made) { made.navigationSupport = made.addKeyHandlerToStage = true; });
    EventLog ends{*view, Event::COMPLETE, ErrorEvent::ERROR};
    QString failure;
    // The page's halves meet at 240 of the view's 480, so 230 and 250 lie just to either side.
    const Spot leftHalf{view, {230, 310}};
    const Spot rightHalf{view, {250, 310}};
};

TEST_F(WebPage, TakesClicksAndKeysAndGoesThroughItsHistory)
{
    EventLog moves(*view, LocationChangeEvent::LOCATION_CHANGING, LocationChangeEvent::LOCATION_CHANGE);
    view->setSource(server.url("/first"));
    ASSERT_EQ(outcome(), "complete");
    EXPECT_THAT(moves.take(), testing::ElementsAre("locationChanging", "locationChange"));
    ASSERT_TRUE(comesToShow(rightHalf, blue));
    EXPECT_EQ(ui.pixel(leftHalf), green);
    // Two pixels past the view's right edge, where the bare stage shows.
    EXPECT_EQ(ui.pixel({view, {482, 310}}), white);
    // The position is as set, 40 and 20, while the size is twice the view's own 480 by 320.
    EXPECT_EQ(view->viewPort(), QRect(40, 20, 960, 640));

    KeyboardEvent back(KeyboardEvent::KEY_DOWN, Qt::Key_Back);
    ui.stage.dispatchEvent(back);
    EXPECT_FALSE(back.isDefaultPrevented()) << "Without a history the key is the application's.";

    EventLog focus(*view, DisplayEvent::FOCUS_IN);
    ui.tap(rightHalf);
    ASSERT_EQ(outcome(), "complete");
    EXPECT_TRUE(comesToBeTitled("Second"));
    EXPECT_EQ(focus.take().size(), 1);

    // The same event object can be sent again because nobody prevented it the first time. Now
    // there is a page to go back to, and the view claims the key.
    ui.stage.dispatchEvent(back);
    EXPECT_TRUE(back.isDefaultPrevented());
    ASSERT_EQ(outcome(), "complete");
    EXPECT_TRUE(comesToBeTitled("First"));
    // This key goes forward to the second page again, which gives historyBack() a page to leave.
    ui.key(Qt::Key_Search);
    ASSERT_EQ(outcome(), "complete");
    view->historyBack();
    ASSERT_EQ(outcome(), "complete");
    ASSERT_TRUE(comesToShow(rightHalf, blue));
    ui.click(rightHalf);
    ASSERT_EQ(outcome(), "complete");

    view->assignFocus("bottom");
    // Focus may reach the field after some keys are typed, so typing is repeated. The title then
    // holds one or more letters, hence startsWith().
    EXPECT_TRUE(waitUntil([this] {
        ui.type("a");
        return view->title().startsWith("bottom a");
    }));
}

TEST_F(WebPage, ASnapshotShowsThePageAloneAndStandsInForIt)
{
    view->load(server.url("/first"));
    ASSERT_TRUE(comesToShow(rightHalf, blue));
    // Covers the top 100 rows of the stage, and so the view's rows down to 80. Row 10 of the
    // snapshot lies beneath it, while the spots at row 310 stay clear.
    auto* cover = ui.add<Rect>(With::size(640, 100), With::fill(Fill{0xff0000}));

    // In the second round the first snapshot already stands in for the page, and the picture must
    // come out the same.
    for (int time = 0; time < 2; ++time) {
        const QImage snapshot = view->takeSnapshot();
        ASSERT_EQ(snapshot.size(), QSize(480, 320));
        // QImage::pixel() includes the alpha byte, which the mask takes off before the comparison.
        EXPECT_EQ(snapshot.pixel(230, 10) & white, green);
        EXPECT_EQ(snapshot.pixel(250, 10) & white, blue);
        EXPECT_EQ(ui.pixel(rightHalf), blue);
    }
    cover->discard();

    // The first load was awaited by its colour, so its "complete" is still logged and would be
    // mistaken for the next one.
    ends.take();
    view->setContent("<body style='background: #f0f'>");
    ASSERT_EQ(outcome(), "complete");
    // The new page has loaded, but the old snapshot is still what shows.
    EXPECT_EQ(ui.pixel(rightHalf), blue);
    view->setSnapshotMode(false);
    EXPECT_TRUE(comesToShow(rightHalf, 0xff00ff));

    view->setWidth(0);
    // A view without width still yields an image of one pixel, not a null one.
    EXPECT_EQ(view->takeSnapshot().size(), QSize(1, 1));
    ui.stage.removeElement(view);
    EXPECT_FALSE(view->isSnapshotVisible());
}

TEST_F(WebPage, OnlyATextWithoutAnHtmlTagIsWrapped)
{
    // The placeholder stands here twice to show that just the first is filled in.
    view->htmlWrapper = "<html><title>[content] [content]</title></html>";
    // The tag is matched in lower case, so "<HTML>" is wrapped like any text. The "#" and "%" have
    // a meaning in addresses and must arrive as typed. An empty text leaves " [content]", whose
    // leading space the title drops.
    for (const auto& [text, title] : {
             std::pair{"<html><title>own</title></html>", "own"},
             std::pair{"<HTML>", "<HTML> [content]"},
             std::pair{"Tür #1 50%", "Tür #1 50% [content]"},
             std::pair{"", "[content]"},
         }) {
        view->setContent(text);
        EXPECT_TRUE(comesToBeTitled(title)) << text;
    }

    // The engine takes a text in an address, whose length it limits to 2 MB.
    const QString paragraphs = QString("<p>Kratzer bis auf die Grundierung.</p>").repeated(80'000);
    // Each paragraph has 39 characters, so 80,000 of them make about 3.1 million, well past that
    // limit. The titles show that umlauts and "ß" survive this way too.
    for (const QString title : {"Tür", "groß"}) {
        view->setContent("<html><title>" + title + "</title>" + paragraphs);
        EXPECT_EQ(outcome(), "complete");
        EXPECT_EQ(view->title(), title);
    }
    // Texts set as content have their place in the history, long ones included.
    view->historyBack();
    EXPECT_EQ(outcome(), "complete");
    EXPECT_EQ(view->title(), "Tür");
}

TEST_F(WebPage, AFailedLoadIsAnErrorWhoseListenerMayDeleteTheView)
{
    view->load("no address");
    EXPECT_EQ(outcome(), "error");

    view->setAutoLoad(false);
    // With automatic loading off, the address is merely kept. The server's count of 0 below shows
    // that setting other content did not fetch it either.
    view->setSource(server.url("/first"));
    ui.settle();
    view->setContent("text");
    EXPECT_EQ(outcome(), "complete");
    EXPECT_EQ(server.requests().size(), 0);

    server.stop();
    // Deletes the view while its own event is being handled. outcome() reads just the log and so
    // still works afterwards.
    view->addEventListener(ErrorEvent::ERROR, view, [this] { delete view; });
    // Without an argument it loads the source kept above, whose server has stopped.
    view->load();
    EXPECT_EQ(outcome(), "error");
}

TEST_F(WebPage, TrustsTheRootsThatEveryConnectionTrustsAndNoOther)
{
    LoopbackServer trusted(LoopbackServer::Tls::Trusted);
    trusted.serve("/first", {.body = firstPage, .contentType = "text/html"});
    // The redirect stays on encrypted connections, so it is followed.
    trusted.serve("/moved", {.status = 302, .location = trusted.url("/first")});
    view->load(trusted.url("/moved"));
    ASSERT_EQ(outcome(), "complete");
    EXPECT_TRUE(comesToShow(rightHalf, blue));

    LoopbackServer untrusted(LoopbackServer::Tls::Untrusted);
    untrusted.serve("/first", {.body = firstPage, .contentType = "text/html"});
    view->load(untrusted.url("/first"));
    EXPECT_EQ(outcome(), "error");
    EXPECT_EQ(failure, "net::ERR_CERT_AUTHORITY_INVALID");
}

TEST_F(WebPage, HoldsACertificateOfTheGivenRootToTheEnginesOwnRulesAndNamesWhatIsWrong)
{
    TestAuthority authority;
    authority.trust();
    const auto day = &TestAuthority::day;
    const QString notForLocalhost = "The server's certificate is not made out to localhost.";
    // The engine takes any name under "localhost" for the loopback address.
    using Case = TestAuthority::Case;
    // Each row gives a certificate order, the expected "complete" or error text, and in some rows
    // a host. A key of 1024 bits passes and one of 768 does not. "*.a.localhost" covers
    // b.a.localhost, but "b*.a.localhost" does not cover b1.a.localhost, as the star has to be the
    // whole label. An IP entry is no help, since the address gives a name.
    for (const Case& each : {
             Case{{}, "complete"},
             Case{{.rsaBits = 1024}, "complete"},
             Case{{.altNames = {"DNS:*.a.localhost"}}, "complete", "b.a.localhost"},
             Case{{.altNames = {}}, notForLocalhost},
             Case{{.altNames = {"IP:127.0.0.1"}}, notForLocalhost},
             Case{{.altNames = {"DNS:elsewhere.example", "IP:127.0.0.1"}}, notForLocalhost},
             Case{{.altNames = {"DNS:b*.a.localhost"}},
                  "The server's certificate is not made out to b1.a.localhost.",
                  "b1.a.localhost"},
             Case{{.digest = "MD5"}, "The server's certificate is signed with MD5, which is no longer safe."},
             Case{{.digest = "SHA1"}, "The server's certificate is signed with SHA1, which is no longer safe."},
             Case{{.rsaBits = 768}, "The server's certificate has a key of 768 bits, too short to be safe."},
             Case{{.firstDay = -30, .lastDay = -2}, "The server's certificate expired on " + day(-2) + '.'},
             Case{{.firstDay = 2}, "The server's certificate is valid only from " + day(2) + '.'},
         }) {
        // Hides the fixture's server: each case needs one of its own with a freshly issued
        // certificate.
        LoopbackServer server(authority.issue(each.order));
        server.serve("/first", {.body = firstPage, .contentType = "text/html"});
        // The certificate is checked against the host in the address, so the number is swapped for
        // the name under test.
        const QString address = server.url("/first").replace("127.0.0.1", each.host);
        view->load(address);
        // The error text is compared only after a failure, as it may be left over from an earlier
        // row.
        EXPECT_EQ(outcome() == "complete" ? "complete" : failure, each.outcome) << qPrintable(address);
    }
}

TEST_F(WebPage, ALoadThatWouldShowNoWebPageEndsInAnErrorThatSaysWhy)
{
    LoopbackServer secure(LoopbackServer::Tls::Trusted);
    secure.serve("/away", {.status = 302, .location = server.url("/first")});
    server.serve("/report", QByteArray(4096, '\0'));
    server.serve("/nothing", {.status = 204});
    server.serve("/reset", {.status = 205});
    const QString redirects = "The server redirects to an unencrypted connection.";
    const QString notAPage = "The address is not a page.";
    const QString notWeb = "Only http and https addresses are loaded.";
    const QString notValid = "The URL is not valid.";
    // A page with a known title, by which each refused load below can show that it left the page
    // in place.
    view->setContent("<title>own</title>");
    ASSERT_EQ(outcome(), "complete");

    // The redirect leaves encryption, the report is just zero bytes, and 204 and 205 bring no
    // content. The null character in the host and the tab in the path have to be refused, not
    // dropped.
    for (const auto& [address, reason] : {
             std::pair{QString(), QString("No URL is given.")},
             std::pair{secure.url("/away"), redirects},
             std::pair{server.url("/report"), notAPage},
             std::pair{server.url("/nothing"), notAPage},
             std::pair{server.url("/reset"), notAPage},
             std::pair{QUrl::fromLocalFile(QCoreApplication::applicationFilePath()).toString(), notWeb},
             std::pair{QString("javascript:document.title = 'script'"), notWeb},
             std::pair{QString("http://"), notValid},
             std::pair{QString("http://300.300.300.300/"), notValid},
             std::pair{server.url("/first").replace("127.0.0.1", QString("127.0.0.1") + QChar(0) + ".example"),
                       notValid},
             std::pair{server.url("/fir\tst"), notValid},
         }) {
        view->load(address);
        EXPECT_EQ(outcome(), "error") << qPrintable(address);
        // The same address is given a second time by the other way in, and has to report its error
        // again.
        view->setSource(address);
        EXPECT_EQ(outcome(), "error") << qPrintable(address);
        EXPECT_EQ(failure, reason) << qPrintable(address);
        EXPECT_EQ(view->title(), "own");
    }

    // A page that refreshes itself into an unencrypted address stays.
    QStringList locations;
    for (const auto type : {LocationChangeEvent::LOCATION_CHANGING, LocationChangeEvent::LOCATION_CHANGE})
        view->addEventListener(type, view, [&](const LocationChangeEvent& event) { locations.append(event.location); });
    const QString refresh =
        "<title>refreshes</title><meta http-equiv=refresh content='0; url=" + server.url("/first") + "'>";
    secure.serve("/refresh", {.body = refresh.toUtf8(), .contentType = "text/html"});
    view->load(secure.url("/refresh"));
    // outcome() would return after the first end, but this page makes two: its own load completes,
    // then its refresh is refused.
    EXPECT_TRUE(waitUntil([this] { return ends.names().size() == 2; }));
    EXPECT_EQ(ends.take().join(' '), "complete error");
    EXPECT_EQ(failure, redirects);
    EXPECT_EQ(view->title(), "refreshes");
    // The refused address must not be announced either, not even as a change about to happen.
    EXPECT_THAT(locations, testing::Each(testing::Eq(secure.url("/refresh"))));
    // Covers the whole test: neither the redirect of "/away" nor the refresh sent a request to the
    // plain server.
    EXPECT_THAT(server.takeTargets(), testing::Not(testing::Contains("/first")));
}

TEST_F(WebPage, AMoveWithinThePageCompletesAndNoLocationShowsThePassword)
{
    QStringList locations;
    for (const auto type : {LocationChangeEvent::LOCATION_CHANGING, LocationChangeEvent::LOCATION_CHANGE})
        view->addEventListener(type, view, [&](const LocationChangeEvent& event) { locations.append(event.location); });
    const QString address = server.url("/first").replace("http://", "http://inspector:secret@");
    view->load(address);
    ASSERT_EQ(outcome(), "complete");
    // Only the fragment differs, so the page stays, and the view must still report an end.
    view->load(address + "#part");
    EXPECT_EQ(outcome(), "complete");
    // The user name stays in the reported location while the password is taken out.
    EXPECT_THAT(locations, testing::Contains(server.url("/first#part").replace("http://", "http://inspector@")));
    EXPECT_FALSE(locations.join(' ').contains("secret")) << qPrintable(locations.join(' '));
}

/// Camera and microphone are there to be refused.
const bool fakeMedia = qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--use-fake-device-for-media-stream");

TEST_F(WebPage, APageIsDeniedEachPermissionAtOnce)
{
    // Initialised before any test runs, so the flag is in the environment by the time the engine
    // starts.
    ASSERT_TRUE(fakeMedia);
    // Each answer goes into the title, sorted by name, so the order in which they arrive does not
    // matter. The geolocation error code 1 stands for a denied permission.
    server.serve("/asks", {.body = R"(<title>asking</title><script>
        const answers = {};
        const note = (what, answer) => {
            answers[what] = answer;
            document.title = Object.entries(answers).sort().map(each => each.join('=')).join(' ');
        };
        navigator.geolocation.getCurrentPosition(() => note('place', 'granted'), error => note('place', error.code));
        for (const what of ['audio', 'video'])
            navigator.mediaDevices.getUserMedia({[what]: true}).then(() => note(what, 'granted'), error => note(what, error.name));
        Notification.requestPermission().then(answer => note('notice', answer));
        </script>)",
                           .contentType = "text/html"});
    view->load(server.url("/asks"));
    EXPECT_TRUE(comesToBeTitled("audio=NotAllowedError notice=denied place=1 video=NotAllowedError"));
}

TEST_F(WebPage, APageReachesNoneOfTheAppsOwnResources)
{
    // The title tells three results apart: "read" if the pixels can be read, an error name if the
    // picture loads but its pixels are barred, "no picture" if it does not load at all.
    constexpr char page[] = R"(<title>waiting</title><script>
        const image = new Image();
        image.onload = () => {
            const canvas = document.createElement('canvas');
            canvas.getContext('2d').drawImage(image, 0, 0);
            try {
                canvas.getContext('2d').getImageData(0, 0, 1, 1);
                document.title = 'read';
            } catch (error) {
                document.title = error.name;
            }
        };
        image.onerror = () => document.title = 'no picture';
        image.src = 'qrc:/ryDynamicSkins/Default/images/background.png';
        </script>)";
    server.serve("/reaches", {.body = page, .contentType = "text/html"});
    view->load(server.url("/reaches"));
    EXPECT_TRUE(comesToBeTitled("no picture"));
    // The same page once more, this time set as content, not fetched from a server.
    view->setContent(page);
    // The title "no picture" is left from the page before, so the new page has to be seen waiting
    // first; otherwise the last check could pass on the old title.
    EXPECT_TRUE(comesToBeTitled("waiting"));
    EXPECT_TRUE(comesToBeTitled("no picture"));
}

} // namespace
} // namespace ry::test
