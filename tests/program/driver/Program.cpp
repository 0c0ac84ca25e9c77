/*
 * Starts the program as a child process and drives it as a user would, with xdotool for pointer
 * and keys. A probe plugin loaded into the program answers questions about its screen: one line of
 * JSON goes to its standard input, and one line comes back on its output. An action first finds
 * its element, then sends the input and returns once the probe has counted it. Waits that fail
 * throw an error with the screen's outline and the traces, which are gathered from standard error.
 */
#include "Program.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include <xcb/xcb.h>

namespace ry::test {
namespace {

std::runtime_error failure(const QString& message)
{
    return std::runtime_error(message.toStdString());
}

// The box is an array of left, top, width and height.
QRectF toRect(const QJsonValue& box)
{
    return {box[0].toDouble(), box[1].toDouble(), box[2].toDouble(), box[3].toDouble()};
}

QStringList moveTo(QPointF point)
{
    return {"mousemove", QString::number(qRound(point.x())), QString::number(qRound(point.y()))};
}

// Creates the atom if the X server does not know the name yet. Without a reply, as after a failed
// connection, the result is XCB_ATOM_NONE.
xcb_atom_t atom(xcb_connection_t* x, std::string_view name)
{
    const std::unique_ptr<xcb_intern_atom_reply_t, void (*)(void*)> reply(
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, name.size(), name.data()), nullptr), std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

/// Does what a window manager does for the close button.
void requestClose(xcb_window_t window)
{
    const std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> connection(xcb_connect(nullptr, nullptr),
                                                                                    xcb_disconnect);
    xcb_connection_t* x = connection.get();
    xcb_client_message_event_t message{
        .response_type = XCB_CLIENT_MESSAGE, .format = 32, .window = window, .type = atom(x, "WM_PROTOCOLS")};
    message.data.data32[0] = atom(x, "WM_DELETE_WINDOW");
    // With an empty event mask, the X server delivers the event to the client that created the
    // window.
    const auto sent = xcb_send_event_checked(x, 0, window, 0, reinterpret_cast<const char*>(&message));
    // Waits until the X server has handled the event, so that disconnecting cannot overtake it.
    // The result is null if there was no error, which free accepts.
    std::free(xcb_request_check(x, sent));
}

} // namespace

Program::Program(const QString& workingDirectory)
{
    // Checked before anything starts, as the clicks and keys would otherwise go to whatever
    // desktop the tests run on.
    if (qgetenv("QT_QPA_PLATFORM") != "xcb")
        throw failure("This takes over the pointer of an X server. Run it through scripts/headless.");
    // Begins with this process's environment, so variables set by a test beforehand reach the
    // program as well.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_PLUGIN_PATH", PROBE_PLUGIN_PATH);
    environment.insert("QT_QPA_GENERIC_PLUGINS", "probe");
    environment.insert("QT_QPA_PLATFORMTHEME", "generic"); // A desktop's own dialogs would be out of the probe's sight.
    _process.setWorkingDirectory(workingDirectory);
    _process.setProcessEnvironment(environment);
    _process.start(QELVO_PROGRAM, QStringList());
}

Program::~Program()
{
    kill();
}

// Acting

void Program::click(const Path& path)
{
    operate(moveTo(reach(path).center()) + QStringList{"click", "--delay", "0", "1"}, 1);
}

// Both points are fractions of the element's box. From (0, 0) to (1, 0) in a box 80 pixels wide,
// the pointer moves on by 10 pixels in each of the 8 steps. The box is measured once, before the
// button goes down, and press and release count as a single stroke.
void Program::drag(const Path& path, QPointF from, QPointF to)
{
    constexpr int steps = 8;
    const QRectF box = reach(path);
    const auto moveAlong = [&](qreal share) {
        const QPointF fraction = from + (to - from) * share;
        return moveTo(box.topLeft() + QPointF(fraction.x() * box.width(), fraction.y() * box.height()));
    };
    QStringList commands = moveAlong(0) << "mousedown"
                                        << "1";
    for (int step = 1; step <= steps; ++step)
        commands << moveAlong(qreal(step) / steps);
    operate(commands << "mouseup"
                     << "1",
            1);
}

void Program::scrollTo(const Path& path)
{
    reach(path);
}

void Program::turnWheel(const Path& path, int notchesDown)
{
    turnWheelAt(reach(path).center(), notchesDown);
}

// The "--" ends the options, so a text such as "-5" is typed and not read as one. Each character
// of the text counts as one stroke.
void Program::type(const QString& text)
{
    // No window manager is there to hand out the focus.
    operate({"windowfocus", window(), "type", "--delay", "0", "--", text}, text.size());
}

// A combination such as "ctrl+a" counts as one stroke.
void Program::press(const QString& key)
{
    operate({"windowfocus", window(), "key", "--delay", "0", key}, 1);
}

QRectF Program::reach(const Path& path)
{
    QJsonObject element;
    waitUntil("reach " + path.join(u" > "), [&] {
        // Accepts an element only if two looks in a row give the same answer, so nothing is
        // clicked while it still moves. The first look is compared with an empty object, and so is
        // an element that is not there yet: that one has no "reachable" and the wait goes on.
        const QJsonObject before = std::exchange(element, find(path).at(0).toObject());
        if (element != before)
            return false;
        // The probe says where to turn the wheel and how far. The turn changes the element's
        // place, so the next looks have to settle again.
        if (const int notches = element.value("notches").toInt())
            turnWheelAt(toRect(element.value("wheel")).center(), notches);
        return element.value("reachable").toBool();
    });
    return toRect(element.value("box"));
}

void Program::turnWheelAt(QPointF point, int notchesDown)
{
    // X knows the wheel as buttons, 4 for up and 5 for down. Thus -3 becomes three clicks of
    // button 4, which are awaited as three strokes.
    const int count = std::abs(notchesDown);
    const QStringList turn{"click", "--delay", "0", "--repeat", QString::number(count), notchesDown < 0 ? "4" : "5"};
    operate(moveTo(point) + turn, count);
}

void Program::operate(const QStringList& commands, qsizetype strokes)
{
    const auto strokesSoFar = [this] { return ask("state")["strokes"].toInt(); };
    // Has to be read before the input is sent. With 12 strokes so far and a text of 5 characters,
    // the wait is for 17.
    const qsizetype awaited = strokesSoFar() + strokes;
    if (QProcess::execute("xdotool", commands) != 0)
        throw failure("xdotool cannot " + commands.join(u' '));
    // A stroke after which the program ends, such as the answer to its last question, has been taken in too.
    const auto hasTakenIn = [&] {
        try {
            return strokesSoFar() >= awaited;
        } catch (const std::runtime_error&) {
            // A failed question means that the program has ended or hangs. If it has ended, or
            // does so within the patience, the input has done its work; otherwise the failure is
            // passed on.
            if (_process.state() == QProcess::NotRunning || _process.waitForFinished(patienceInMilliseconds))
                return true;
            throw;
        }
    };
    waitUntil("have it notice " + commands.join(u' '), hasTakenIn);
}

// Looking

bool Program::shows(const Path& path)
{
    return !find(path).isEmpty();
}

QStringList Program::texts(const Path& path)
{
    QStringList texts;
    for (const QJsonValue element : find(path))
        texts += element["texts"].toVariant().toStringList();
    return texts;
}

QImage Program::picture(const Path& path)
{
    const QRect box = reach(path).toRect();
    const QImage window = grabWindow();
    // The box is in screen coordinates and the image begins at the window's corner, which it
    // carries as its offset. An element at x 150 in a window at x 100 is cut out at 50.
    return window.copy(box.translated(-window.offset()));
}

void Program::waitFor(const Path& path)
{
    waitUntil("see " + path.join(u" > "), [&] { return shows(path); });
}

void Program::waitUntil(const QString& what, const std::function<bool()>& condition)
{
    if (QTest::qWaitFor(condition, patienceInMilliseconds))
        return;
    // Taken before the message is put together, since the questions for that message throw an
    // error of their own if the program is gone.
    saveScreenshot("failure");
    throw failure(QStringLiteral("Waited in vain to %1. The screen:\n%2The traces:\n%3")
                      .arg(what, ask("outline")["outline"].toString(), traces()));
}

void Program::waitForFrameWith(const Path& path)
{
    // The waiting happens in `ask`, which blocks until the answer comes and throws if none does.
    // The answer itself is not needed.
    ask("firstFrame", {{"path", QJsonArray::fromStringList(path)}});
}

void Program::saveScreenshot(const QString& name)
{
    // Without this variable no pictures are saved, and a failed wait still reports its outline and
    // traces.
    const QString folder = qEnvironmentVariable("QELVO_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    const QString file = QDir(folder).absoluteFilePath(name + ".png");
    if (!QDir().mkpath(folder) || !grabWindow().save(file))
        throw failure("Cannot save " + file);
}

QString Program::traces()
{
    // Reading empties the pipe, so the text is added to what came before and each call returns
    // everything since the start.
    return QString::fromUtf8(_traces += _process.readAllStandardError());
}

QJsonArray Program::find(const Path& path)
{
    return ask("find", {{"path", QJsonArray::fromStringList(path)}})["found"].toArray();
}

QImage Program::grabWindow()
{
    const QJsonObject picture = ask("picture");
    QImage image = QImage::fromData(QByteArray::fromBase64(picture["png"].toString().toLatin1()));
    image.setOffset({picture["x"].toInt(), picture["y"].toInt()});
    return image;
}

int Program::framesDrawn()
{
    return ask("state")["frames"].toInt();
}

QString Program::window()
{
    return QString::number(ask("state")["window"].toInteger());
}

QJsonObject Program::ask(const QString& what, QJsonObject details)
{
    details["ask"] = what;
    // The compact form has no line breaks of its own, so the one added here marks the end of the
    // question.
    _process.write(QJsonDocument(details).toJson(QJsonDocument::Compact) + '\n');
    // An answer such as a picture can arrive in pieces. The patience applies to each piece, not to
    // the whole answer.
    while (!_process.canReadLine()) {
        if (!_process.waitForReadyRead(patienceInMilliseconds))
            throw failure("The program has ended or hangs. The traces:\n" + traces());
    }
    return QJsonDocument::fromJson(_process.readLine()).object();
}

// Ending

bool Program::closeWindow()
{
    // The window's number comes from the probe, so the program must still be answering at this
    // point.
    requestClose(window().toUInt());
    return endsWell();
}

bool Program::terminate()
{
    _process.terminate();
    return endsWell();
}

void Program::kill()
{
    // Does nothing to a program that has already ended, so the destructor can call it in any case.
    _process.kill();
    _process.waitForFinished(patienceInMilliseconds);
}

int Program::exitCode()
{
    // The state is asked first because waiting for a process that is no longer running returns
    // false.
    const bool hasEnded = _process.state() == QProcess::NotRunning || _process.waitForFinished(patienceInMilliseconds);
    // A crash or a program that does not end gives -1, which keeps both apart from an ordinary
    // exit with EXIT_FAILURE.
    if (!hasEnded || _process.exitStatus() != QProcess::NormalExit)
        return -1;
    return _process.exitCode();
}

bool Program::endsWell()
{
    const bool isWell = _process.waitForFinished(patienceInMilliseconds)
                     && _process.exitStatus() == QProcess::NormalExit && _process.exitCode() == EXIT_SUCCESS;
    // The traces are printed here because the caller learns no more than false.
    if (!isWell)
        qWarning().noquote() << traces();
    return isWell;
}

} // namespace ry::test
