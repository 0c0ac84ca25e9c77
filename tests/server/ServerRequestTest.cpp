/*
 * Runs ServerRequest against a loopback server and a real DataController and compares what it
 * reports as text. `send` makes one request and returns "complete" or the error's code and
 * message. The fixture's XML nodes are the shared state: `$value$` in a URL is filled in from
 * `value`, an answer resets `sessionMarker`, and `online` influences the text of the dialog. Where
 * the dialogs or the log matter, tests also look at the RecordingUIController or at the log file.
 */
#include "ryCommonLibrary/tools/server/ServerRequest.h"

#include "ryCommonLibrary/tools/server/HtmlEncoder.h"
#include "ryCommonLibrary/tools/server/RequestLog.h"
#include "ryCore/dataManager/DataController.h"
#include "ryPlatform/clock/Clock.h"
#include "ryPlatform/events/ProgressEvent.h"
#include "ryPlatform/files/Files.h"
#include "ryPlatform/files/Storage.h"
#include "ryPlatform/http/HttpEvent.h"
#include "support/Languages.h"
#include "support/LoopbackServer.h"
#include "support/Outcome.h"
#include "support/RecordingUIController.h"

#include <QRegularExpression>

namespace ry::test {
namespace {

using Fault = LoopbackServer::Fault;

class ServerRequestTest : public testing::Test {
protected:
    // The Outcome listens before makeRequest() is called, so that even an event sent during that
    // call is caught.
    static QString send(ServerRequest& request)
    {
        Outcome outcome(request);
        request.makeRequest();
        return outcome.next();
    }

    // Call it only once a request has been logged: the result of read is dereferenced, so the file
    // has to exist.
    static QString log() { return QString::fromUtf8(*files::read(RequestLog::path())); }

    LoopbackServer server;
    // Members are initialised from top to bottom, so `data` has to stand before the nodes created
    // in it, and `resources` before its children.
    DataController data;
    RecordingUIController ui;
    XML resources = data.createModuleNode("resources");
    XML online = resources.setChildText("internetConnection", "true");
    XML sessionMarker = resources.ensureChild("connection").ensureChild("sessionTimeoutTimestamp");
    XML value = data.createModuleNode("value");
};

TEST_F(ServerRequestTest, answersAreReadAsJsonOrBytesAndFailuresGetMessageAndCode)
{
    useLanguage("de_DE", {{"LOCKED", "$who$ sperrt $count$ von $unknown$"}});
    // Only an answer that begins with "{", if need be after a byte order mark, is judged as JSON:
    // the third row has a space in front and completes despite its false. A `success` of false, 0
    // or "" is a failure, a missing or null one is not. An errorCode of 0 directly in `data`
    // becomes 998, but in `cause` it stays 0; a cause without a code takes the outer one, here 5.
    const std::pair<QByteArray, const char*> cases[]{
        {R"({"data": {"localizedMessage": "no"}})", "complete"},
        {R"({"success": null})", "complete"},
        {R"( {"success": false})", "complete"},
        {"", "0 No Data"},
        {"{broken", "998 The server's answer is not valid JSON."},
        {R"({"success": false})", "998 The server reports a failure without a reason."},
        {"\xef\xbb\xbf"
         R"({"success": 0, "data": {"localizedMessage": "own", "errorCode": "17"}})",
         "17 own"},
        {R"({"success": "", "data": {"localizedMessage": "own", "errorCode": 0}})", "998 own"},
        {R"({"success": false, "data": {"localizedMessage": "own", "errorCode": "x"}})", "0 own"},
        {R"({"success": false, "data": {"cause": {"localizedMessage": "why", "errorCode": 0}, "errorCode": 5}})",
         "0 why"},
        {R"({"success": false, "data": {"cause": {"localizedMessage": "why"}, "errorCode": 5}})", "5 why"},
        {R"({"success": false, "data": {"errorData": {"cause": "LOCKED", "replaceMap": {"who": "Al", "count": 3}}}})",
         "998 Al sperrt 3 von unknown"},
    };
    ServerRequest request(server.url("/"), &data);
    for (const auto& [answer, expected] : cases) {
        server.serve("/", answer);
        // Emptied before each send, so that "reset" can only come from this row's answer, a
        // failing one included.
        sessionMarker.setText("");
        EXPECT_EQ(send(request), expected) << answer.data();
        EXPECT_EQ(request.data().bytes(), answer);
        EXPECT_EQ(sessionMarker.text(), "reset");
    }
    EXPECT_EQ(request.data()[u"data"][u"errorData"][u"cause"], "LOCKED");
}

TEST_F(ServerRequestTest, anAnswerBeyondItsBoundIsNeitherReadNorReceivedWholeUnlessAFileWasAskedFor)
{
    const QByteArray json = R"({"success": false, "data": {"localizedMessage": "own"}})";
    // Four times the bound, so that each body exceeds it by far.
    const QByteArray padding(4 * ServerAnswer::maxAnswerSize, ' ');
    const QString refused = QStringLiteral("%1 Stream error: the answer is larger than %2 bytes")
                                .arg(HttpEvent::tooLargeError)
                                .arg(ServerAnswer::maxAnswerSize);
    // If the first body were read in spite of its size, the outcome would carry its message "own"
    // instead of the refusal.
    for (const QByteArray& huge : {json + padding, " " + json + padding, padding}) {
        server.serve("/", huge);
        ServerRequest request(server.url("/"), &data);
        EXPECT_EQ(send(request), refused) << huge.left(8).data();
        EXPECT_TRUE(request.data().bytes().isEmpty());

        // With a file expected, the whole body arrives, and the failure that the first body's JSON
        // reports is not looked at.
        request.setExpectsFile(true);
        EXPECT_EQ(send(request), "complete");
        EXPECT_EQ(request.data().bytes().size(), huge.size());
    }
}

TEST_F(ServerRequestTest, theUrlIsEscapedBehindItsAuthorityAndLiteralTextStaysLiteral)
{
    value.setText(R"({"at":["1+1 50%"]})");
    ServerRequest request(server.url("/list?a=1&amp;filter=$value$"), &data);
    send(request);
    // In a literal path `$value$` is not filled in and `&amp;` is not decoded, while the backslash
    // and the non-ASCII character are still escaped.
    ServerRequest literal(server.url(ServerRequest::literal("/$value$\\?a&amp;\u25a0")), &data);
    send(literal);

    EXPECT_EQ(server.takeTargets(), QStringList({"/list?a=1&filter=%7B%22at%22%3A%5B%221%2B1%2050%25%22%5D%7D",
                                                 "/$value$%5C?a&amp;%E2%96%A0"}));
    // The scheme's colon stays and the one before the port becomes %3A; the é, the space and the
    // percent sign pass unchanged.
    EXPECT_EQ(HtmlEncoder::encode2("https://host:1/é %"), "https://host%3A1/é %");
    EXPECT_EQ(HtmlEncoder::encode("<a & €>"), "&lt;a&nbsp;&amp;&nbsp;&euro;&gt;");
}

TEST_F(ServerRequestTest, followsItsUrlAndReportsOnlyTheNewestLoad)
{
    server.serve("/old", {.body = "old", .fault = Fault::Stall});
    server.serve("/new", "new");
    // With the last argument true, the request loads by itself whenever `value` changes;
    // makeRequest() is not needed for that.
    ServerRequest request(server.url("/$value$"), &data, &ui, true);
    EventLog events(request, Event::CLEAR, Event::CHANGE, Event::COMPLETE, ErrorEvent::ERROR);
    Outcome outcome(request);

    value.setText("old");
    // Without this wait the second value could come before the first load had reached the server,
    // and there would be nothing to supersede.
    ASSERT_TRUE(waitUntil([&] { return !server.requests().isEmpty(); }));
    value.setText("new");
    server.release();
    EXPECT_EQ(outcome.next(), "complete");
    EXPECT_EQ(request.data().bytes(), "new");
    // Each value brings a clear and a change, but the stalled load of "old" brings no complete of
    // its own, even after its release.
    EXPECT_EQ(events.take(), QStringList({"clear", "change", "clear", "change", "complete"}));

    // An empty value clears the data and starts no load. Only the explicit makeRequest() below
    // reports it as an error.
    value.setText("");
    EXPECT_EQ(events.take(), QStringList{"clear"});
    request.makeRequest();
    EXPECT_EQ(outcome.next(), "997 ERROR_DATALAYER_VALUE_NULL value ");

    // Destroying it lets the load under way finish, and starts no other.
    value.setText("new");
    request.destroy();
    value.setText("missing");
    EXPECT_EQ(outcome.next(), "complete");
}

TEST_F(ServerRequestTest, theDialogShowsTheMostHelpfulText)
{
    // The same failing request is sent four times with one more setting each time: the plain
    // message, the custom text, the lack of a connection, which outranks the custom text, and
    // finally no dialog.
    ServerRequest request(server.url("/missing"), &data, &ui);
    send(request);
    request.setCustomErrorText("CUSTOM");
    send(request);
    online.setText("false");
    send(request);
    request.setShowErrorPopUp(false);
    send(request);
    EXPECT_EQ(ui.failedRequest, &request);

    // The connectivity test fails for a certificate too, and yet the network is not to blame.
    const LoopbackServer untrusted(LoopbackServer::Tls::Untrusted);
    // `online` is still "false" here, so the certificate's reason outranks the lack of a
    // connection.
    ServerRequest refused(untrusted.url("/"), &data, &ui);
    send(refused);
    EXPECT_EQ(ui.errors,
              QStringList({"http error: 404", "CUSTOM", "NO_INTERNET_CONNECTION", "REASON_CERTIFICATE_UNTRUSTED"}));
    // A 404 and a refused connection leave the marker alone, unlike an answer whose JSON reports a
    // failure.
    EXPECT_EQ(sessionMarker.text(), "");
}

TEST_F(ServerRequestTest, everyFinishedRequestIsLogged)
{
    Clock::instance().freeze(QDateTime({2026, 3, 5}, {9, 7, 1}));
    server.serve("/a", "fine");
    value.setText("a");
    ServerRequest request(server.url("/$value$"), &data);
    request.setCustomErrorText("CUSTOM");
    send(request);
    value.setText("b+");
    send(request);

    // The server's address and the machine's time zone are taken out, so that the rest can be
    // compared literally.
    const QString text = log().remove(server.url()).replace(QRegularExpression("GMT[+-]\\d{4}"), "ZONE");
    EXPECT_EQ(text, "-----------------------------------SERVER REQUEST-----------------------------------\r\n"
                    "Thu Mar 5 09:07:01 ZONE 2026\r\n/a\r\n/$value$\r\n\r\n"
                    "--------------------------------SERVER REQUEST ERROR--------------------------------\r\n"
                    "### CUSTOM\r\n### http error: 404\r\n"
                    "Thu Mar 5 09:07:01 ZONE 2026\r\n/b+\r\n/$value$\r\n\r\n");
}

TEST_F(ServerRequestTest, noFailureGivesASecretAway)
{
    LoopbackServer untrusted(LoopbackServer::Tls::Untrusted);
    LoopbackServer stopped;
    stopped.stop();
    server.serve("/cut/hunter2", {.body = "half of it", .fault = Fault::CutHalfway});
    value.setText("hunter2");
    const TraceLog traces;

    // Each place fails in its own way: an unserved page, a body cut short, a refused certificate,
    // a stopped server, a file that is not stored, a path out of storage, a local file that does
    // not exist, a malformed URL and no scheme at all.
    const QStringList places{server.url("/"),  server.url("/cut/"), untrusted.url("/"),
                             stopped.url("/"), "storage:/",         "storage:/../",
                             "file:///",       "http://[",          ""};
    for (const QString& place : places) {
        // The exclamation mark keeps the value out of messages and log; a plain `$value$` shows up
        // in the log, as the test above expects.
        ServerRequest request(place + "$!value$", &data, &ui);
        EXPECT_FALSE(send(request).contains("hunter2"));
    }
    // One dialog for each place proves that all of them failed, without which the checks for the
    // secret would say little.
    EXPECT_EQ(ui.errors.size(), places.size());
    EXPECT_TRUE(traces.contains("SERVER REQUEST ERROR"));
    EXPECT_FALSE(traces.contains("hunter2"));
    EXPECT_FALSE(log().contains("hunter2"));
}

TEST_F(ServerRequestTest, loadsStoredFiles)
{
    const QString path = storage::path("camera/a+b [1].jpg");
    ASSERT_TRUE(files::replace(path, "picture"));
    for (const QString& url : {storage::urlOf(path), QString("file://" + path)}) {
        ServerRequest request(url, &data);
        EXPECT_EQ(send(request), "complete");
        EXPECT_EQ(request.data().bytes(), "picture");
    }
}

TEST_F(ServerRequestTest, postsAndUploadsArriveAsMultipartForms)
{
    using Form = QMap<QString, LoopbackServer::FormField>;
    server.serve("/", "thanks");
    ServerRequest request(server.url("/"), &data);
    HttpPostData body;
    body.addParameter("remark", "Tür");
    request.setPostData(body);
    // The form has not been closed yet, so makeRequest() throws instead of sending half of it.
    EXPECT_THROW(request.makeRequest(), HttpPostData::StateError);

    body.close();
    request.setPostData(body);
    EXPECT_EQ(send(request), "complete");
    EXPECT_EQ(server.requests().last().form, (Form{{"remark", {"Tür"}}}));
    EXPECT_EQ(server.requests().last().headers["Cache-Control"], "no-cache");

    // The byte 0xff occurs in no valid UTF-8, so the photo arrives intact only if it is sent as
    // bytes and not as text.
    const QByteArray photo(300'000, '\xff');
    ASSERT_TRUE(files::replace(storage::path("Schäden.jpg"), photo));
    // The post data set before stays in force, so the form that arrives holds the remark and the
    // photo.
    request.setUpload("storage:/Schäden.jpg", "photo");
    sessionMarker.setText("");
    qint64 sent = 0;
    request.addEventListener(ProgressEvent::PROGRESS, &ui, [&](ProgressEvent& event) { sent = event.bytesLoaded; });
    EXPECT_EQ(send(request), "complete");
    EXPECT_TRUE(server.requests().last().form
                == (Form{{"remark", {"Tür"}}, {"photo", {photo, "Schäden.jpg", "application/octet-stream"}}}));
    // Progress counts the whole multipart body, boundaries and remark included, hence more than
    // the photo's size.
    EXPECT_GT(sent, photo.size());
    // After a successful upload the answer "thanks" is not kept and the marker is not reset,
    // unlike after a plain request.
    EXPECT_TRUE(request.data().bytes().isEmpty());
    EXPECT_EQ(sessionMarker.text(), "");
}

TEST_F(ServerRequestTest, aFailedUploadIsReported)
{
    server.serve("/", {.status = 413});
    ServerRequest request(server.url("/"), &data);
    request.setUpload("storage:/photo.jpg");
    // The file does not exist yet, so the upload fails with code 0 before the server's 413 can
    // play a part.
    EXPECT_TRUE(send(request).startsWith("0 Cannot read"));

    ASSERT_TRUE(files::replace(storage::path("photo.jpg"), "picture"));
    EXPECT_EQ(send(request), "413 http error: 413");
    server.serve("/", R"({"success": false, "data": {"localizedMessage": "locked", "errorCode": 17}})");
    EXPECT_EQ(send(request), "17 locked");
    server.stop();
    EXPECT_TRUE(send(request).startsWith("0 Stream error"));
}

TEST_F(ServerRequestTest, aListenerMayDeleteTheRequestAtAnyEvent)
{
    server.serve("/", QByteArray(500'000, 'x'));
    const auto deleteOn = [&](auto type, const QString& path) {
        auto request = std::make_unique<ServerRequest>(server.url(path), &data, &ui);
        // The listener resets the pointer that owns the request, which is thus destroyed in the
        // middle of dispatching its own event.
        request->addEventListener(type, &ui, [&] { request.reset(); });
        request->makeRequest();
        EXPECT_TRUE(waitUntil([&] { return !request; }));
        // Lets events that are still queued run, so that one which touches the deleted request
        // shows up here.
        processEvents();
    };
    deleteOn(Event::CLEAR, "/");
    deleteOn(Event::CHANGE, "/");
    deleteOn(ProgressEvent::PROGRESS, "/");
    deleteOn(Event::COMPLETE, "/");
    deleteOn(ErrorEvent::ERROR, "/missing");
}

} // namespace
} // namespace ry::test
